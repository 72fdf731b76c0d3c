/*
 * Gives the tests a readable trace of GDI output. Record hands the caller's function a metafile
 * context, closes it, has detail::Decode walk the records, then deletes the metafile. Decode keeps
 * its own copy of the metafile's object table, the current font and the text colour, because text
 * records carry no font or colour and selections name objects by slot number. The result holds
 * plain strings and numbers, so it stays valid after the metafile is gone. Creating an object adds
 * no entry to the calls; its description appears when it is selected or deleted.
 */
#pragma once

// Draws into a recording context and reads the metafile back as a list of calls, so that
// tests compare what reached the device: fonts, colours, characters and shapes.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/metafile.h"

namespace scribano::testing {

// One character drawn, with the font and text colour in effect.
struct DrawnChar {
  int x = 0;
  int y = 0;
  char c = 0;
  std::string face;
  int height = 0;
  int width = 0;
  int weight = 0;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  platform::ColorRef colour = 0;
};

// The two lists cover different ground: calls keeps the order of selections, shapes and texts,
// while chars repeats each text record with the font and colour then in force. Records that Decode
// does not handle leave no trace in either.
struct Recording {
  // Readable calls: "font Courier New 16x0 400", "delete font Symbol", "text 8,-2 p",
  // "textcolor 0000FF", "pen 0 1 0000FF", "brush 0 FF0000", "null pen", "rect 1,2,3,4",
  // "pixel 5,6 FF0000", "windowext 400,300" ...
  std::vector<std::string> calls;
  std::vector<DrawnChar> chars;
  // Counts creation records, so a font that is made but never selected counts here too.
  int fontsCreated = 0;
  int fontsDeleted = 0;
  std::string lastFontFace;  // the font selected at the end
};

// Prints red first, although a ColorRef keeps red in its lowest byte: 0x0000FF gives FF0000.
inline std::string Hex(platform::ColorRef c) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (std::uint8_t v : {platform::GetRValue(c), platform::GetGValue(c), platform::GetBValue(c)}) {
    s += digits[v >> 4];
    s += digits[v & 15];
  }
  return s;
}

namespace detail {

// Content of one table slot. The font member is filled for the Font kind only; its place,
// character and colour keep their defaults and are set later, in the copy made for each text.
struct Object {
  enum Kind { Pen, Brush, Font, Other } kind = Other;
  std::string text;  // its description in the calls
  DrawnChar font;
};

// Metafile words are unsigned; the cast brings back the sign, so 0xFFFE reads as -2.
inline std::int16_t S(std::uint16_t w) { return static_cast<std::int16_t>(w); }
// Joins two words, low one first. The index is not checked here, so both at and at + 1 must lie
// inside p.
inline platform::ColorRef Colour(const std::span<std::uint16_t>& p, std::size_t at) {
  return static_cast<platform::ColorRef>(p[at]) | (static_cast<platform::ColorRef>(p[at + 1]) << 16);
}

inline Recording Decode(platform::Hmetafile mf) {
  Recording r;
  std::vector<std::optional<Object>> table;
  DrawnChar current;
  platform::ColorRef textColour = 0;
  // Takes the first empty slot and grows the table only when none is free, as a metafile does when
  // played. Any other choice would pair later selections with the wrong object: once slot 0 is
  // deleted, the next creation must land in 0, not at the end.
  auto create = [&](Object o) {
    for (auto& slot : table)
      if (!slot) { slot = std::move(o); return; }
    table.push_back(std::move(o));
  };
  const platform::Hdc null = platform::CreateNullDC();
  // The callback reads the records without playing them, so nothing is drawn on the context;
  // returning 1 keeps the enumeration going.
  platform::EnumMetaFile(null, mf, [&](platform::Hdc, platform::HandleTable&, platform::MetaRecord& rec, int) {
    const auto& p = rec.params;
    // A word missing from a short record reads as zero instead of running past its end.
    auto at = [&](std::size_t i) -> std::uint16_t { return i < p.size() ? p[i] : 0; };
    // These records store the call's arguments last to first, so y comes before x; the result is
    // still printed as x,y.
    auto xy = [&](std::size_t yi, std::size_t xi) {
      return std::to_string(S(at(xi))) + "," + std::to_string(S(at(yi)));
    };
    switch (rec.function) {
      case platform::META_CREATEFONTINDIRECT: {
        Object o;
        o.kind = Object::Font;
        DrawnChar& f = o.font;
        f.height = S(at(0));
        f.width = S(at(1));
        f.weight = S(at(4));
        f.italic = (at(5) & 0xFF) != 0;
        f.underline = (at(5) >> 8) != 0;
        f.strikeOut = (at(6) & 0xFF) != 0;
        // The face name starts at word 9, two characters to a word with the low byte first, and
        // ends at a zero in either half.
        for (std::size_t i = 9; i < p.size(); ++i) {
          const char lo = static_cast<char>(p[i] & 0xFF), hi = static_cast<char>(p[i] >> 8);
          if (!lo) break;
          f.face += lo;
          if (!hi) break;
          f.face += hi;
        }
        o.text = "font " + f.face + " " + std::to_string(f.height) + "x" + std::to_string(f.width) +
                 " " + std::to_string(f.weight) + (f.italic ? " i" : "") + (f.underline ? " u" : "") +
                 (f.strikeOut ? " s" : "");
        ++r.fontsCreated;
        create(std::move(o));
        break;
      }
      case platform::META_CREATEPENINDIRECT: {
        Object o;
        o.kind = Object::Pen;
        // Word 2 is the y part of the pen's width, which GDI does not use, so the colour starts at
        // word 3.
        o.text = at(0) == platform::PS_NULL ? "null pen"
                                            : "pen " + std::to_string(at(0)) + " " + std::to_string(at(1)) +
                                                  " " + Hex(Colour(p, 3));
        create(std::move(o));
        break;
      }
      case platform::META_CREATEBRUSHINDIRECT: {
        Object o;
        o.kind = Object::Brush;
        o.text = at(0) == platform::BS_NULL ? "hollow brush"
                                            : "brush " + std::to_string(at(0)) + " " + Hex(Colour(p, 1));
        create(std::move(o));
        break;
      }
      case platform::META_SELECTOBJECT: {
        const std::size_t i = at(0);
        if (i < table.size() && table[i]) {
          r.calls.push_back(table[i]->text);
          // Only a font changes how later texts are recorded; pens and brushes are just listed.
          if (table[i]->kind == Object::Font) {
            current = table[i]->font;
            r.lastFontFace = current.face;
          }
        }
        break;
      }
      case platform::META_DELETEOBJECT: {
        const std::size_t i = at(0);
        if (i < table.size() && table[i]) {
          if (table[i]->kind == Object::Font) {
            ++r.fontsDeleted;
            r.calls.push_back("delete font " + table[i]->font.face);
          } else {
            r.calls.push_back("delete " + table[i]->text);
          }
          // Frees the slot for the next creation. The description has to be read before this.
          table[i].reset();
        }
        break;
      }
      case platform::META_TEXTOUT: {
        const std::size_t n = at(0);
        std::string s;
        for (std::size_t k = 0; k < n; ++k) {
          const std::uint16_t w = at(1 + k / 2);
          s += static_cast<char>(k % 2 ? w >> 8 : w & 0xFF);
        }
        // Characters fill whole words, so an odd count is rounded up: 1 or 2 characters put y at
        // word 2, and 3 put it at word 3.
        const std::size_t after = 1 + (n + 1) / 2;
        DrawnChar c = current;
        c.y = S(at(after));
        c.x = S(at(after + 1));
        // Keeps the first character alone, whereas the call line holds the whole string. Counting
        // chars therefore counts text records.
        c.c = s.empty() ? 0 : s[0];
        c.colour = textColour;
        r.chars.push_back(c);
        r.calls.push_back("text " + std::to_string(c.x) + "," + std::to_string(c.y) + " " + s);
        break;
      }
      case platform::META_SETTEXTCOLOR:
        textColour = Colour(p, 0);
        r.calls.push_back("textcolor " + Hex(textColour));
        break;
      case platform::META_SETBKCOLOR: r.calls.push_back("bkcolor " + Hex(Colour(p, 0))); break;
      case platform::META_SETBKMODE:
        r.calls.push_back(at(0) == platform::TRANSPARENT ? "transparent" : "opaque");
        break;
      // Stored as bottom, right, top, left, hence the top left corner is read from words 2 and 3.
      case platform::META_RECTANGLE: r.calls.push_back("rect " + xy(2, 3) + "," + xy(0, 1)); break;
      case platform::META_ROUNDRECT:
        r.calls.push_back("roundrect " + xy(4, 5) + "," + xy(2, 3) + " " + xy(0, 1));
        break;
      case platform::META_SETPIXEL: r.calls.push_back("pixel " + xy(2, 3) + " " + Hex(Colour(p, 0))); break;
      case platform::META_SETWINDOWORG: r.calls.push_back("windoworg " + xy(0, 1)); break;
      case platform::META_SETWINDOWEXT: r.calls.push_back("windowext " + xy(0, 1)); break;
      case platform::META_MOVETO: r.calls.push_back("moveto " + xy(0, 1)); break;
      case platform::META_LINETO: r.calls.push_back("lineto " + xy(0, 1)); break;
      case platform::META_POLYLINE: {
        std::string s = "polyline";
        // Points are not reversed: after the count they come as x then y, in drawing order.
        for (std::size_t k = 0; k < at(0); ++k) s += " " + xy(2 + 2 * k, 1 + 2 * k);
        r.calls.push_back(s);
        break;
      }
      default: break;
    }
    return 1;
  });
  platform::DeleteDC(null);
  return r;
}

}  // namespace detail

// Runs draw on a new recording context and decodes what it recorded.
inline Recording Record(const std::function<void(platform::Hdc)>& draw) {
  const platform::Hdc dc = platform::CreateMetaFile();
  draw(dc);
  const platform::Hmetafile mf = platform::CloseMetaFile(dc);
  Recording r = detail::Decode(mf);
  platform::DeleteMetaFile(mf);
  return r;
}

}  // namespace scribano::testing
