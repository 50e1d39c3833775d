/*
 * Keeps a colour gradient of control points on 0 to 1, with editing, lookup, blending and saving.
 * The store map owns the points; sorted and the red, green and blue lists hold pointers into it,
 * ordered by position, and a channel list contains only points flagged for that channel. Edits
 * must therefore keep store and lists in step. Colour lookup interpolates each channel in its own
 * list, while closest-point search, comparison, accumulation and saving go by the sorted list.
 */
#include "VornUtil/Gradient.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
// Saving writes this magic number. The two below are accepted on loading only and tell ReadPoint
// which extra fields to discard.
constexpr unsigned kMagic = 1009;
constexpr unsigned kMagicOneDroppedDouble = 1008;
constexpr unsigned kMagicDroppedDoubleAndBool = 1007;
// Tolerance used when deciding whether a position already has a point; sorting and IsIdentical
// compare exactly.
constexpr double kSamePosition = 1e-10;

using Point = Gradient::CONTROL_POINT;

bool ByPosition(const Point* a, const Point* b)
{
    return a->position < b->position;
}

void SortByPosition(std::vector<Point*>& list)
{
    // The sort must be stable: the order of points at one position decides which colour lies on
    // which side of a hard edge.
    std::stable_sort(list.begin(), list.end(), ByPosition);
}

bool InChannel(const Point& p, int c)
{
    return c == 0 ? p.inRed : c == 1 ? p.inGreen : p.inBlue;
}

double ChannelValue(const Point& p, int c)
{
    return c == 0 ? p.colour.r : c == 1 ? p.colour.g : p.colour.b;
}

double ClampUnit(double x)
{
    if (x < 0.0)
        return 0.0;
    if (x > 1.0)
        return 1.0;
    return x;
}

double ChannelAt(const std::vector<Point*>& list, int c, double x)
{
    if (list.empty())
        return 0.0;
    // Written as a negated test so that a NaN x takes the first point's value.
    if (list.size() == 1 || !(x > list.front()->position))
        return ChannelValue(*list.front(), c);
    if (x >= list.back()->position)
        return ChannelValue(*list.back(), c);

    std::size_t low = 0;
    std::size_t high = list.size() - 1;
    // Throughout the search, list[low] is at or below x and list[high] is above it. Among points
    // at one position, low ends on the last and high on the first.
    while (high > low + 1)
    {
        const std::size_t mid = (low + high) / 2;
        if (x < list[mid]->position)
            high = mid;
        else
            low = mid;
    }
    const Point& a = *list[low];
    const Point& b = *list[high];
    if (a.position == b.position)
        return ChannelValue(a, c);
    // With points at 0.25 and 0.75 holding 0 and 1, x = 0.5 gives t = 0.5 and the value 0.5.
    const double t = (x - a.position) / (b.position - a.position);
    return ChannelValue(a, c) * (1.0 - t) + t * ChannelValue(b, c);
}

// Bytes of one point record after the id, position and colour.
unsigned TrailingBytes(unsigned magic)
{
    // A double takes 10 bytes in the stream and a flag 1, so the three channel flags make 3, and
    // the dropped fields bring the other forms to 13 and 14.
    switch (magic)
    {
    case kMagicOneDroppedDouble: return 10 + 3;
    case kMagicDroppedDoubleAndBool: return 10 + 1 + 3;
    default: return 3;
    }
}

Point ReadPoint(VornInputStream& in, unsigned magic)
{
    Point p{};
    in >> p.id >> p.position >> p.colour;
    // The dropped values are read only to bring the stream to the channel flags.
    if (magic != kMagic)
    {
        double dropped = 0.0;
        in >> dropped;
        if (magic == kMagicDroppedDoubleAndBool)
        {
            bool droppedFlag = false;
            in >> droppedFlag;
        }
    }
    in >> p.inRed >> p.inGreen >> p.inBlue;
    if (!in.good())
        throw "File corrupt";
    return p;
}
}

Gradient::Gradient()
{
    Init();
}

Gradient::Gradient(const std::string& n) : Gradient()
{
    name = n;
}

Gradient::Gradient(const Gradient& other)
{
    *this = other;
}

Gradient::~Gradient() = default;

Gradient& Gradient::operator=(const Gradient& other)
{
    if (this == &other)
        return *this;

    // The copies are numbered 1, 2, ... in the order of the other's ids, and
    // keep the other's list order, so they look up exactly the same colours.
    std::map<unsigned, Point> copies;
    // Maps each of the other's points to its copy. The lists cannot be copied as they are, since
    // their pointers would lead into the other gradient's store.
    std::map<const Point*, Point*> counterpart;
    unsigned next = 1;
    for (const auto& [id, point] : other.store)
    {
        Point& copy = copies[next] = point;
        copy.id = next++;
        counterpart[&point] = &copy;
    }
    const auto translate = [&counterpart](const PointList& list) {
        PointList result;
        result.reserve(list.size());
        for (const Point* p : list)
            result.push_back(counterpart.at(p));
        return result;
    };
    sorted = translate(other.sorted);
    red = translate(other.red);
    green = translate(other.green);
    blue = translate(other.blue);
    // Moving a map keeps its nodes in place, so the translated pointers remain valid. Ids 2, 5 and
    // 9 become 1, 2 and 3, and the next id is 4.
    store = std::move(copies);
    idCounter = next;
    name = other.name;
    return *this;
}

void Gradient::Init()
{
    // Expects an empty gradient, as the points are added to what is there. The id 0 in both is a
    // placeholder that AddPoint replaces.
    idCounter = 1;
    AddPoint(Point{0, 0.0, Color(0.0, 0.0, 0.0), true, true, true});
    AddPoint(Point{0, 1.0, Color(1.0, 1.0, 1.0), true, true, true});
    name = "Gradient";
}

void Gradient::Clear()
{
    // The lists point into store, so they are emptied along with it. Unlike Init, this leaves no
    // points at all, and lookups then give black.
    sorted.clear();
    red.clear();
    green.clear();
    blue.clear();
    store.clear();
    idCounter = 1;
    name.clear();
}

unsigned Gradient::GetNewID()
{
    unsigned candidate = idCounter++;
    // Skips 0, which the counter reaches when it wraps round, and ids still in use.
    while (candidate == 0 || store.count(candidate) != 0)
        ++candidate;
    return candidate;
}

Gradient::PointList& Gradient::Channel(int c)
{
    return c == 0 ? red : c == 1 ? green : blue;
}

const Gradient::PointList& Gradient::Channel(int c) const
{
    return c == 0 ? red : c == 1 ? green : blue;
}

bool Gradient::AddToChannel(PointList& channel, Point* p)
{
    // Appending before a stable sort places the point behind others at the same position.
    channel.push_back(p);
    SortByPosition(channel);
    return true;
}

bool Gradient::RemoveFromChannel(PointList& channel, Point* p)
{
    // Finds the point by address, so another point with equal values is not removed by mistake.
    const auto it = std::find(channel.begin(), channel.end(), p);
    if (it == channel.end())
        return false;
    channel.erase(it);
    return true;
}

bool Gradient::AddToColCache(Point* p)
{
    bool added = false;
    for (int c = 0; c < 3; ++c)
        if (InChannel(*p, c))
            added = AddToChannel(Channel(c), p) || added;
    return added;
}

bool Gradient::RemoveFromColCaches(Point* p)
{
    bool removed = false;
    for (int c = 0; c < 3; ++c)
        if (InChannel(*p, c))
            removed = RemoveFromChannel(Channel(c), p) || removed;
    return removed;
}

unsigned Gradient::AddPoint(const Point& p)
{
    Point copy = p;
    // Positions outside the range move to the nearer end, and the negated test sends NaN to 0. The
    // caller's id is ignored.
    if (copy.position > 1.0)
        copy.position = 1.0;
    else if (!(copy.position >= 0.0))
        copy.position = 0.0;

    const unsigned id = GetNewID();
    copy.id = id;
    // Map nodes do not move when others are inserted or erased, so this pointer can be kept in the
    // lists until the point is deleted.
    Point* stored = &(store[id] = copy);
    // In front, so among equal positions a new point sorts first here and
    // last in its channel lists.
    sorted.insert(sorted.begin(), stored);
    SortByPosition(sorted);
    AddToColCache(stored);
    return id;
}

bool Gradient::SetPoint(unsigned id, const Point& p)
{
    const auto it = store.find(id);
    if (it == store.end())
        return false;
    Point& stored = it->second;
    // Kept because the lists still reflect the old position and flags after the point is
    // overwritten.
    const Point old = stored;

    stored = p;
    if (stored.position < 0.0)
        stored.position = 0.0;
    // NaN fails the first test and is caught here, becoming 1, whereas AddPoint turns it into 0.
    if (!(stored.position <= 1.0))
        stored.position = 1.0;

    const bool moved = stored.position != old.position;
    if (moved)
        SortByPosition(sorted);
    for (int c = 0; c < 3; ++c)
    {
        const bool now = InChannel(stored, c);
        // A channel whose flag is unchanged keeps its entry, because the point is edited in place
        // and its address stays the same.
        if (now == InChannel(old, c))
            continue;
        if (now)
            AddToChannel(Channel(c), &stored);
        else
            RemoveFromChannel(Channel(c), &stored);
    }
    // Channels the point stayed in have not been sorted since it moved.
    if (moved)
        for (int c = 0; c < 3; ++c)
            SortByPosition(Channel(c));
    return true;
}

bool Gradient::GetPoint(unsigned id, Point& p) const
{
    const auto it = store.find(id);
    if (it == store.end())
        return false;
    p = it->second;
    return true;
}

bool Gradient::DeletePoint(unsigned id)
{
    const auto it = store.find(id);
    if (it == store.end())
        return false;
    Point* p = &it->second;
    // The pointers come out of the lists before the point is erased, since they would dangle
    // afterwards. Every stored point is in sorted, so find succeeds.
    sorted.erase(std::find(sorted.begin(), sorted.end(), p));
    RemoveFromColCaches(p);
    store.erase(it);
    return true;
}

bool Gradient::GetClosest(double x, Point& p) const
{
    if (sorted.empty())
        return false;
    if (sorted.size() == 1)
    {
        p = *sorted.front();
        return true;
    }

    // ClampUnit lets NaN through, and the negated test below then selects the first point.
    x = ClampUnit(x);
    std::size_t i;
    std::size_t j;
    if (!(x > sorted.front()->position))
        i = j = 0;
    else if (x >= sorted.back()->position)
        i = j = sorted.size() - 1;
    else
    {
        // The last point at or below x, and the one after it.
        const auto above = std::upper_bound(sorted.begin(), sorted.end(), x,
                                            [](double v, const Point* q) { return v < q->position; });
        // Here x lies strictly between the first and last positions, so above is neither the
        // beginning nor the end, and both indices are valid.
        j = static_cast<std::size_t>(above - sorted.begin());
        i = j - 1;
    }
    const Point& a = *sorted[i];
    const Point& b = *sorted[j];
    // The strict comparison gives a tie to the lower point: for points at 0.25 and 0.75, x = 0.5
    // returns the one at 0.25.
    const bool takeNext = a.position != b.position && std::fabs(b.position - x) < std::fabs(x - a.position);
    p = takeNext ? b : a;
    return true;
}

void Gradient::GetColour(double x, Color& c) const
{
    if (sorted.empty())
    {
        c = Color(0.0, 0.0, 0.0);
        return;
    }
    if (sorted.size() == 1)
    {
        const Point& only = *sorted.front();
        c = Color(only.inRed ? only.colour.r : 0.0, only.inGreen ? only.colour.g : 0.0,
                  only.inBlue ? only.colour.b : 0.0);
        return;
    }
    x = ClampUnit(x);
    // Each channel blends between its own neighbours, so a point not flagged for red has no effect
    // on red. A channel without points gives 0.
    c = Color(ChannelAt(red, 0, x), ChannelAt(green, 1, x), ChannelAt(blue, 2, x));
}

void Gradient::GetColour(int count, const double* x, Color* c) const
{
    for (int i = 0; i < count; ++i)
        GetColour(x[i], c[i]);
}

void Gradient::Flip()
{
    for (auto& [id, point] : store)
        point.position = 1.0 - point.position;
    // Mirroring reverses the order, so reversing the lists keeps them sorted without a sort. It
    // also swaps points at equal positions, which mirrors a hard edge correctly: 0, 0.25, 0.25, 1
    // becomes 0, 0.75, 0.75, 1.
    std::reverse(sorted.begin(), sorted.end());
    for (int c = 0; c < 3; ++c)
        std::reverse(Channel(c).begin(), Channel(c).end());
}

void Gradient::AddSpuriousPoint(double x)
{
    for (const auto& [id, point] : store)
        if (std::fabs(point.position - x) < kSamePosition)
            return;
    Color c;
    // The new point takes the colour already shown at x, so adding it does not alter the look of
    // the gradient beyond rounding.
    GetColour(x, c);
    AddPoint(Point{0, x, c, true, true, true});
}

int Gradient::IsIdentical(const Gradient* other) const
{
    // Compares points in sorted order by position, colour and flags; names and ids do not count.
    if (sorted.size() != other->sorted.size())
        return 0;
    for (std::size_t i = 0; i < sorted.size(); ++i)
    {
        const Point& a = *sorted[i];
        const Point& b = *other->sorted[i];
        if (a.position != b.position || a.colour.r != b.colour.r || a.colour.g != b.colour.g ||
            a.colour.b != b.colour.b || a.inRed != b.inRed || a.inGreen != b.inGreen || a.inBlue != b.inBlue)
            return 0;
    }
    return 1;
}

void Gradient::StartAccumulate()
{
    // Blending starts here: colours are zeroed, positions and flags stay, and each Accumulate call
    // then adds one weighted gradient. Reds of 1 and 0 with weights 0.25 and 0.75 add up to 0.25.
    for (auto& [id, point] : store)
        point.colour = Color(0.0, 0.0, 0.0);
}

void Gradient::Accumulate(const Gradient* other, double weight)
{
    // Points the other gradient has no partner for get nothing added.
    const std::size_t n = std::min(sorted.size(), other->sorted.size());
    // Points are paired by index, not by position, so the result is meaningful only if both lists
    // have matching positions. CreateNecessaryPoints adds positions that are absent here.
    for (std::size_t i = 0; i < n; ++i)
    {
        Color& c = sorted[i]->colour;
        const Color& o = other->sorted[i]->colour;
        c.r += weight * o.r;
        c.g += weight * o.g;
        c.b += weight * o.b;
    }
}

void Gradient::CreateNecessaryPoints(const Gradient* other)
{
    std::vector<double> positions;
    positions.reserve(other->sorted.size());
    for (const Point* p : other->sorted)
        positions.push_back(p->position);

    for (double x : positions)
    {
        // The store is searched afresh for each position, so two points of the other gradient at
        // 0.5 add only one here.
        const bool present = std::any_of(store.begin(), store.end(), [x](const auto& entry) {
            return std::fabs(entry.second.position - x) < kSamePosition;
        });
        if (present)
            continue;
        Color c;
        GetColour(x, c);
        AddPoint(Point{0, x, c, true, true, true});
    }
}

// Expects a cleared gradient, because the sorted list is replaced, not extended. Saved ids are
// dropped in favour of new ones.
void Gradient::AddSavedPoints(const std::vector<Point>& points)
{
    std::vector<Point*> added;
    added.reserve(points.size());
    for (const Point& p : points)
    {
        Point copy = p;
        if (copy.position > 1.0)
            copy.position = 1.0;
        else if (!(copy.position >= 0.0))
            copy.position = 0.0;
        copy.id = GetNewID();
        added.push_back(&(store[copy.id] = copy));
    }
    // Points are saved in sorted-list order. Editing puts a new point in
    // front of its equals in the sorted list and behind them in the channel
    // lists, so the channel order of equal positions is the saved order
    // reversed. Rebuilding it that way keeps a hard edge (two points at one
    // position) on the side it was drawn, instead of flipping it on every
    // save and load.
    sorted = added;
    SortByPosition(sorted);
    for (int c = 0; c < 3; ++c)
    {
        PointList& channel = Channel(c);
        // If A and B are saved in that order at 0.5, the channel holds B, then A: colours just
        // below 0.5 blend towards B, and from 0.5 on they start at A.
        for (auto it = added.rbegin(); it != added.rend(); ++it)
            if (InChannel(**it, c))
                channel.push_back(*it);
        SortByPosition(channel);
    }
}

void Gradient::Swap(Gradient& other)
{
    // Swapping the maps keeps every point where it is, so the lists stay valid.
    sorted.swap(other.sorted);
    red.swap(other.red);
    green.swap(other.green);
    blue.swap(other.blue);
    store.swap(other.store);
    std::swap(idCounter, other.idCounter);
    name.swap(other.name);
}

bool Gradient::SaveToStream(VornOutputStream& out, const Gradient& g)
{
    out << kMagic << g.name << static_cast<unsigned>(g.sorted.size());
    // Points go out in sorted order, which AddSavedPoints relies on, and the fields in the order
    // ReadPoint takes them.
    for (const Point* p : g.sorted)
        out << p->id << p->position << p->colour << p->inRed << p->inGreen << p->inBlue;
    return true;
}

bool Gradient::LoadFromStream(VornInputStream& in, Gradient& g)
{
    const unsigned magic = in.Read32();
    // An unknown magic number returns false, while damaged content after a known one throws.
    if (magic != kMagic && magic != kMagicOneDroppedDouble && magic != kMagicDroppedDoubleAndBool)
        return false;

    std::string loadedName;
    in >> loadedName;
    const unsigned count = in.Read32();
    if (!in.good())
        throw "File corrupt";
    // Id, position and three colour doubles take 44 bytes, so a record is 47, 57 or 58 bytes
    // depending on the magic number. The 64-bit type keeps the product below from overflowing.
    const std::uint64_t recordBytes = 4 + 10 + 30 + TrailingBytes(magic);
    // Tested before any point is read, so a false count cannot make the vector grow.
    if (count > MaxStoredPoints || !in.CanHold(count * recordBytes))
        throw "File corrupt";

    std::vector<Point> points;
    for (unsigned i = 0; i < count; ++i)
        points.push_back(ReadPoint(in, magic));

    // Everything is built in a separate gradient and swapped in last, so g is unchanged if reading
    // throws. Clear removes the two points the constructor adds.
    Gradient loaded;
    loaded.Clear();
    loaded.name = loadedName;
    loaded.AddSavedPoints(points);
    g.Swap(loaded);
    return true;
}

VornOutputStream& operator<<(VornOutputStream& out, const Gradient& g)
{
    Gradient::SaveToStream(out, g);
    return out;
}

VornInputStream& operator>>(VornInputStream& in, Gradient& g)
{
    // This operator has no result to report failure with, so a false return becomes a thrown
    // string literal, caught as const char*, like the corrupt-file errors.
    if (!Gradient::LoadFromStream(in, g))
        throw "Gradient Load Error: Magic number now found\n";
    return in;
}
