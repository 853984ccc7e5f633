/*
 * Builds the list of pictures to be drawn, each with its name, size, kind, label and, where
 * needed, state, glyph or direction. Compile-time tables hold the rows that vary irregularly,
 * while numbered and lettered series come from loops over the constants. catalogue() joins them
 * into a fresh list on each call, in a fixed order. The picture button test walks that list and
 * finds the image files by entry name, so a name changed here must match its file.
 */
#include "catalogue.h"

namespace {

// One row yields two pictures of the same size and label, one for each state. Plain character
// pointers let the table be constexpr; they become QStrings only when catalogue() runs.
struct ButtonRow {
    const char *up;
    const char *down;
    int width, height;
    const char *label;
};

// Push buttons on the wizard pages and dialogs.
constexpr ButtonRow kButtons[] = {
    {"backbtn_up", "backbtn_dwn", 79, 26, "BACK"},
    {"nextbtn_up", "nextbtn_dwn", 79, 26, "NEXT"},
    {"savebtn_up", "savebtn_dwn", 79, 26, "SAVE"},
    {"cancelbtn_up", "cancelbtn_dwn", 79, 26, "CANCEL"},
    {"closebtn_up", "closebtn_dwn", 79, 26, "CLOSE"},
    {"finishbtn_up", "finishbtn_dwn", 79, 26, "FINISH"},
    {"ok_up", "ok_dwn", 60, 25, "OK"},
    {"continttlbtn_up", "continttlbtn_dwn", 138, 23, "Continue Title of Work"},
    {"continwrkbtn_up", "continwrkbtn_dwn", 109, 20, "Continue this Work"},
    {"continserialbtn_up", "continserialbtn_dwn", 160, 23, "Continue the Title of this Serial"},
    {"claimantspacebtn_up", "claimantspacebtn_dwn", 160, 23, "Continue Claimant Space"},
    {"contindepositbtn_up", "contindepositbtn_dwn", 160, 23, "Continue Nature of Deposit"},
    {"continlimit_up", "continlimit_dwn", 138, 23, "Continue Limitation"},
    {"continnature_up", "continnature_dwn", 170, 23, "Continue Nature of Contribution"},
    {"continowners_up", "continowners_dwn", 138, 23, "Continue Owners"},
    {"titlespacebtn_up", "titlespacebtn_dwn", 138, 23, "Continue Title Space"},
    {"vucircbtn_up", "vucircbtn_dwn", 126, 25, "VIEW CIRCULAR"},
    {"knowbtn_up", "knowbtn_dwn", 251, 37, "I know which form I need"},
    {"dnobtn_up", "dnobtn_dwn", 251, 37, "I don't know which form I need"},
    {"qnewregbtn_up", "qnewregbtn_dwn", 251, 37, "This is a New Registration"},
    {"reregbtn_up", "reregbtn_dwn", 251, 37, "I am Renewing a Registration"},
    {"contbtn_up", "contbtn_dwn", 251, 37, "I need a Continuation Form"},
    {"correctbtn_up", "correctbtn_dwn", 251, 37, "I need to Correct a Registered Copyright"},
};

// There is no width here because catalogue() gives every home button a width of 146; only the
// height differs between rows.
struct HomeRow {
    const char *up;
    const char *down;
    int height;
    const char *label;
    Glyph glyph;
};

// The column of buttons on the opening screen.
constexpr HomeRow kHomeButtons[] = {
    {"newregbtn", "newregbtn_dwn", 47, "New Registration", Glyph::NewDocument},
    {"openregbtn", "openregbtn_dwn", 47, "Open Registration", Glyph::OpenDocument},
    {"newprofbtn", "newprofbtn_dwn", 47, "New Profile", Glyph::NewProfile},
    {"openprofbtn", "openprofbtn_dwn", 47, "Open Profile", Glyph::OpenProfile},
    {"copybasicbtn", "copybasicbtn_dwn", 47, "Copyright Basics", Glyph::Book},
    {"cobtn_up", "cobtn_dwn", 45, "Copyright Office Circulars", Glyph::Circulars},
};

struct NameRow {
    const char *name;
    const char *label;
};

// Form names on the print page.
constexpr NameRow kPrintBars[] = {
    {"print_tx", "Form TX"},
    {"print_pa", "Form PA"},
    {"print_sr", "Form SR"},
    {"print_va", "Form VA"},
    {"print_grpphcon", "Form GR/PPH/CON"},
    {"print_se", "Form SE"},
    {"print_re", "Form RE"},
    {"print_gatt", "Form GATT"},
    {"print_mw", "Form MW"},
    {"print_con", "Form CON"},
    {"print_rea", "Form REA"},
    {"print_ca", "Form CA"},
    {"print_seg", "Form SE/GROUP"},
    {"print_gdn", "Form GDN"},
    {"print_rec", "Form RE/CON"},
    {"print_gattg", "Form GATT/GRP"},
    {"print_gattc", "Form GATT/CON"},
    {"print_mwc", "Form MW/CON"},
    {"print_grcp", "Form GR/CP"},
};

// Each step yields two pictures, so 15 steps make 30 entries.
constexpr int kSteps = 15; // numbered boxes on the header strip
constexpr int kNumberedSpaces = 12;
// The loop below stops at the terminating zero, so a letter added here gets its picture without a
// count to keep in step.
constexpr char kLetteredSpaces[] = "ABCDEFG";
constexpr int kPrintTabs = 10;

} // namespace

// Entries are filled by position: name, width, height, kind, label, state, glyph, direction.
// Fields left off the end take the defaults of Picture, so a later field can be given only when
// those before it are given too.
std::vector<Picture> catalogue()
{
    std::vector<Picture> list;
    const auto add = [&list](Picture p) { list.push_back(std::move(p)); };

    for (const ButtonRow &b : kButtons) {
        // The label is shared by both entries, so the wording of a button cannot differ between
        // its up and down pictures.
        add({b.up, b.width, b.height, Kind::Button, b.label, State::Up});
        add({b.down, b.width, b.height, Kind::Button, b.label, State::Down});
    }
    for (const HomeRow &b : kHomeButtons) {
        // The glyph, too, goes to both states; the six rows give 12 entries.
        add({b.up, 146, b.height, Kind::HomeButton, b.label, State::Up, b.glyph});
        add({b.down, 146, b.height, Kind::HomeButton, b.label, State::Down, b.glyph});
    }

    // Step 3 gives line_3 and line_3hl, both labelled 3; the suffix appears in the name only.
    for (int n = 1; n <= kSteps; ++n) {
        const QString number = QString::number(n);
        add({QStringLiteral("line_") + number, 30, 15, Kind::StepNumber, number, State::Up});
        add({QStringLiteral("line_") + number + QStringLiteral("hl"), 30, 15, Kind::StepNumber,
             number, State::Highlighted});
    }
    // The marks run from sp1 to sp12 and go on with spA to spG, 19 in all, with digits and letters
    // keeping the names distinct.
    for (int n = 1; n <= kNumberedSpaces; ++n)
        add({QStringLiteral("sp") + QString::number(n), 10, 15, Kind::SpaceMark,
             QString::number(n)});
    for (const char *c = kLetteredSpaces; *c; ++c)
        add({QStringLiteral("sp") + QLatin1Char(*c), 10, 15, Kind::SpaceMark,
             QString(QLatin1Char(*c))});
    add({"print_on", 18, 18, Kind::StripPrinter, {}});
    add({"copyright_office_space", 128, 15, Kind::StripCaption, "Copyright Office Space"});

    // The number tabs are as wide as the print page shows them, clear of the name bar.
    for (int n = 1; n <= kPrintTabs; ++n)
        add({QStringLiteral("print_") + QString::number(n), 32, 24, Kind::PrintTab,
             QString::number(n) + '.'});
    // Bars and tabs share the print_ prefix; tabs end in a number and bars in letters, so a new
    // bar name must not end in a bare number from 1 to 10.
    for (const NameRow &b : kPrintBars)
        add({b.name, 117, 24, Kind::PrintBar, b.label});

    // The state and Glyph::None are spelled out only to reach the direction, the last field. The
    // names do not tell the direction: blue_arr points right, blue_arr1 left and blue_arr2 down.
    add({"blue_arr", 16, 16, Kind::Arrow, {}, State::Up, Glyph::None, Direction::Right});
    add({"blue_arr1", 16, 16, Kind::Arrow, {}, State::Up, Glyph::None, Direction::Left});
    add({"blue_arr2", 16, 16, Kind::Arrow, {}, State::Up, Glyph::None, Direction::Down});
    add({"blue_arrSm", 8, 8, Kind::SmallArrow, {}});
    add({"blue_bull", 8, 8, Kind::Bullet, {}});

    // The splash and opening pictures carry the same label but differ in kind and size, so a
    // change of the title has to be made in both entries.
    add({"splash", 550, 475, Kind::Splash, "Tavrolune Copyright"});
    add({"about", 150, 150, Kind::About, {}});
    add({"opening", 665, 466, Kind::Opening, "Tavrolune Copyright"});
    return list;
}
