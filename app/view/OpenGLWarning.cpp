/*
 * Warns the user when the OpenGL driver appears to draw in software. WarnAboutSoftwareOpenGL asks
 * the driver for its vendor, version and renderer strings, judges by vendor and renderer, and
 * shows all three in the message. It needs a current OpenGL context, since the strings come from
 * glGetString.
 */
#include "view/OpenGLWarning.h"

#include <algorithm>
#include <cctype>

#include <GL/gl.h>

#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"

namespace
{
std::string Lower(std::string text)
{
    // tolower is undefined for negative values other than EOF, which a plain char outside ASCII
    // can be, so the lambda takes an unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string GLString(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString returns null when there is no current context, and building a std::string from
    // null is undefined.
    return text != nullptr ? text : "";
}
} // namespace

bool IsSoftwareOpenGL(const std::string& vendor, const std::string& renderer)
{
    const std::string v = Lower(vendor);
    const std::string r = Lower(renderer);
    // One match is enough, and the vendor alone can decide: "Microsoft Corporation" matches
    // whatever the renderer is called. The search words must stay in lower case, because they are
    // compared with lowered text.
    return v.find("microsoft") != std::string::npos || v.find("apple") != std::string::npos ||
           r.find("software") != std::string::npos || r.find("gdi generic") != std::string::npos;
}

std::string SoftwareOpenGLMessage(const std::string& vendor, const std::string& version,
                                  const std::string& renderer)
{
    const char* const lines[] = {
        "Arvelle uses the 'OpenGL' graphics API.  To run Arvelle you need hardware accelerated",
        "OpenGL because the software versions are too slow.  This systems OpenGL library appears to be",
        "running a software OpenGL driver.  The will probably make Arvelle too slow to use properly.",
        "If your computer does support hardware accelerated OpenGL then please follow these suggestions:",
        "",
        "There are two things to check, these solve most problems:",
        "1) If your graphics card supports hardware accelerated OpenGL then you should check that you have",
        "   correct drivers installed.  90% of problems with Arvelle are caused by the incorrect drivers",
        "   being installed.  One common problem is that Microsoft and Apple both supply drivers that do not",
        "   have any hardware OpenGL support.  In the case of the Microsoft drivers installed by default they",
        "   often do not support the OpenGL API, only the proprietry and competing DirectX API.  This is often",
        "   the case on brand new machines with hardware that is capable of hardware accelerated OpenGL.",
        "   What is required in these cases is that the vendors (eg. NVidia, ATI) drivers should be installed.",
        "   These drivers usually provide the best support for OpenGL and other APIs.",
        "2) Some video cards with little built in memory then sometimes these cards are incapable.",
        "   of running Arvelle at millions of colours at the required resolution.  This is a hardware limitation.",
        "   Often these are older cards or those built into the motherboard of the computers.",
        "   Often Arvelle will run on these cards if the display settings are change to 1024x768 at ",
        "\tthousands of colours (16 bit).",
        "",
        "Please shutdown Arvelle and attempt these remedies.  If they sound like giberish contact whoever",
        "sold you the computer and ask them how to enable hardware accelerated OpenGL support.",
        "",
    };
    std::string text;
    // An empty entry becomes a blank line. The conversion to std::string is needed since two
    // character pointers cannot be added.
    for (const char* line : lines)
        text += std::string(line) + "\n";
    text += "OpenGL Vendor : " + vendor + "\n\n";
    text += "OpenGL Version : " + version + "\n\n";
    text += "OpenGL Renderer : " + renderer + "\n\n";
    text += "On Linux, the Mesa drivers of your distribution give hardware acceleration for most graphics "
            "cards; the package of your card's vendor may be needed for others.\n";
    return text;
}

void WarnAboutSoftwareOpenGL()
{
    UIServices* ui = GetGlobalUIServices();
    // Checked before the driver is queried, so a suppressed warning costs no OpenGL calls. The key
    // must match the one given to ShowDialog below, or the choice would be looked up under another
    // name.
    if (ui == nullptr || ui->GetDontShowAgain("suppressglwarning"))
        return;
    const std::string vendor = GLString(GL_VENDOR);
    const std::string version = GLString(GL_VERSION);
    const std::string renderer = GLString(GL_RENDERER);
    if (!IsSoftwareOpenGL(vendor, renderer))
        return;
    UIDialogInfo info = UIDialogInfo::OkDialog(SoftwareOpenGLMessage(vendor, version, renderer), "ALERT!");
    info.buttons = {"Ignore"};
    ui->ShowDialog(info, false, "suppressglwarning");
}
