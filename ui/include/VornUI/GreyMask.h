#pragma once

class BitmapA;
class Color;
class wxImage;

// Colour and alpha of a BitmapA from a grey image: a wxImage or a 3-channel
// BitmapA, whose pixel grey is m = (R + G + B) / 3 in integers and x = m / 255.
// Each answers false, changing nothing, unless target and grey source have
// the same size and both have 3 colour channels.
//
// SetAlphaFromGrey:   alpha = m
// MapAlphaFromGrey:   alpha = 255 when m is not 0, else 0
// SetColoursFromGrey: colour bytes = round(channel x m)
// SetAllFromGrey:     SetColoursFromGrey and SetAlphaFromGrey
// MapColoursFromGrey: colour bytes t = trunc(c + (1 - x) t), c = round(channel x x x 255)
// (rounded, so that a full grey gives back the colour's own bytes)
// MapAllFromGrey:     MapColoursFromGrey and MapAlphaFromGrey

bool SetAlphaFromGrey(BitmapA& target, const wxImage& grey);
bool SetAlphaFromGrey(BitmapA& target, const BitmapA& grey);
bool MapAlphaFromGrey(BitmapA& target, const wxImage& grey);
bool MapAlphaFromGrey(BitmapA& target, const BitmapA& grey);
bool SetColoursFromGrey(BitmapA& target, const wxImage& grey, const Color& colour);
bool SetColoursFromGrey(BitmapA& target, const BitmapA& grey, const Color& colour);
bool SetAllFromGrey(BitmapA& target, const wxImage& grey, const Color& colour);
bool SetAllFromGrey(BitmapA& target, const BitmapA& grey, const Color& colour);
bool MapColoursFromGrey(BitmapA& target, const wxImage& grey, const Color& colour);
bool MapColoursFromGrey(BitmapA& target, const BitmapA& grey, const Color& colour);
bool MapAllFromGrey(BitmapA& target, const wxImage& grey, const Color& colour);
bool MapAllFromGrey(BitmapA& target, const BitmapA& grey, const Color& colour);
