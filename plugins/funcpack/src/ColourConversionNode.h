#pragma once

#include <string>

#include "NodeScratch.h"
#include "TypedNode.h"
#include "ValueOps.h"

// The frame of the two colour conversion nodes: one type-following input, a
// conversion Self::Convert(Color&) of three values in place, computed in
// Color. A ColorA keeps its alpha; vectors take the three values (then 0);
// a number is their mean (an int scaled to 0..255 and rounded, by the
// converter's rule); text passes through unconverted.
template <class Self>
class ColourConversionNode : public TypedNode<Self>
{
public:
    ColourConversionNode() : TypedNode<Self>(Self::Identity, 1, Self::Inputs) {}

    void Point(Color& r, FunContext* c)
    {
        ReadInput(this->GetParam(0), c, r);
        Self::Convert(r);
    }
    void Point(ColorA& r, FunContext* c)
    {
        ReadInput(this->GetParam(0), c, r);
        ConvertKeepingAlpha(r);
    }
    void Point(std::string& r, FunContext* c) { ReadInput(this->GetParam(0), c, r); }
    template <class T>
    void Point(T& r, FunContext* c)
    {
        Color v;
        Point(v, c);
        ToType(v, r);
    }

    void Block(Color* r, FunContext* b, int nx, int ny)
    {
        ReadInputBlock(this->GetParam(0), r, b, nx, ny);
        const int n = BlockCount(nx, ny);
        for (int i = 0; i < n; ++i)
            Self::Convert(r[i]);
    }
    void Block(ColorA* r, FunContext* b, int nx, int ny)
    {
        ReadInputBlock(this->GetParam(0), r, b, nx, ny);
        const int n = BlockCount(nx, ny);
        for (int i = 0; i < n; ++i)
            ConvertKeepingAlpha(r[i]);
    }
    void Block(std::string* r, FunContext* b, int nx, int ny) { ReadInputBlock(this->GetParam(0), r, b, nx, ny); }
    template <class T>
    void Block(T* r, FunContext* b, int nx, int ny)
    {
        Scratch<Color> colours(b, nx, ny);
        Block(colours.get(), b, nx, ny);
        const int n = BlockCount(nx, ny);
        for (int i = 0; i < n; ++i)
            ToType(colours[i], r[i]);
    }

    // The converter's rules, as for every other colour node.
    template <class T>
    static void ToType(const Color& v, T& r)
    {
        Converter::convert(v, r);
    }

private:
    static void ConvertKeepingAlpha(ColorA& v)
    {
        Color rgb(v.r, v.g, v.b);
        Self::Convert(rgb);
        v = ColorA(rgb.r, rgb.g, rgb.b, v.a);
    }
};
