#pragma once

#include <QString>

#include <vector>

// What a picture is; each kind has one painter.
enum class Kind {
    Button,       // push button with a centred label
    HomeButton,   // opening-screen button: glyph tile at the left, label beside it
    StepNumber,   // header strip: numbered box on the running line
    SpaceMark,    // header strip: space number or letter
    StripPrinter, // header strip: printer icon
    StripCaption, // header strip: caption text
    PrintTab,     // print page: "N." tab
    PrintBar,     // print page: form name bar
    Arrow,        // arrow pointing in `direction`
    SmallArrow,
    Bullet,
    Splash,
    About,
    Opening,
};

enum class State { Up, Down, Highlighted };

// Glyphs for the opening-screen buttons.
enum class Glyph { None, NewDocument, OpenDocument, NewProfile, OpenProfile, Book, Circulars };

enum class Direction { Right, Left, Down };

struct Picture {
    QString name;  // file name without extension or scale suffix
    int width = 0; // logical pixels at 1x
    int height = 0;
    Kind kind = Kind::Button;
    QString label;
    State state = State::Up;
    Glyph glyph = Glyph::None;
    Direction direction = Direction::Right;
};

// Every picture the program uses.
std::vector<Picture> catalogue();
