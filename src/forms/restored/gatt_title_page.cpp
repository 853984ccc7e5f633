/*
 * Builds the opening page of Form GATT from static help texts and a table of eight description
 * boxes. The constructor binds the title and translation to the work record, then hands the table
 * and the separate sound-year member to the base class, which the group form's description page
 * uses in the same way. Next is fixed, while Back depends on the entry page kept in the work
 * record.
 */
#include "gatt_title_page.h"

namespace tavro {

namespace {

// The three parts go by position: heading, instruction, example. All are plain text, so a swapped
// pair would show up only on screen.
const Help titleHelp{
    "Title",
    "Every work submitted for copyright registration must be given a title to identify that particular "
    "work. If the copies or phonorecords of the work bear a title or an identifying phrase that could serve "
    "as a title, type in that wording completely and exactly on the application. Indexing of the "
    "registration and future identification of the work will depend on the information you give here.\r\n\r\n"
    "For a series of works published under a single title in episodes, installments or issues, give the "
    "single title as it appears on the copy of each issue followed by the total number of issues in the "
    "registration.\r\n\r\n"
    "If the title is longer than the field provided, type in as much of the title as will fit and press the "
    "'Continue Title of Work' button to enter additional title text.",
    "Harbour Tales, Northern Serial Review, The Morning Courier (52 Issues)"};

const Help translationHelp{"English Translation",
                           "If there is an appropriate English translation of the title, enter it here.",
                           "Title: La Vie\r\n\r\nEnglishTranslation: Life"};

// Each row ties a box name to the record member it edits, its caption and its help. The name and
// the member pointer have to be changed together, as nothing in the table itself compares them.
// The array size is fixed at eight: a removed row would still compile and leave an empty entry at
// the end, while a ninth would not compile.
const DescriptionBox descriptions[8] = {
    {"g_desc_literary", &WorkRecord::g_desc_literary, "Literary work",
     {"Literary Work", "Non-dramatic textual works with or without illustrations.", "Metamorphisis"}},
    {"g_desc_musical", &WorkRecord::g_desc_musical, "Musical work, including any accompanying words",
     {"Musical Work, including accompanying words",
      "Musical works include both original compositions and original arrangements or other new versions of "
      "earlier compositions to which new copyrightable authorship has been added.",
      "Gounod - Roméo et Juliette"}},
    {"g_desc_dramatic", &WorkRecord::g_desc_dramatic, "Dramatic work, including any accompanying music",
     {"Dramatic work including any accompanying music",
      "Generally, dramatic works such as plays and radio or television scripts are works intended to be "
      "performed. Dramatic works usually include spoken text, plot, and directions for action.",
      "La Bohéme"}},
    {"g_desc_pantomime", &WorkRecord::g_desc_pantomime, "Pantomime or choreographic work",
     {"Pantomime or choreographic work",
      "Choreography is the composition and arrangement of dance movements and patterns usually intended to be "
      "accompanied by music. As distinct from choreography, pantomime is the art of imitating or acting out "
      "situations, characters, or other events.  Each work must be fixed in a tangible medium of expression "
      "from which the work can be performed.",
      "Passage of Man on Earth"}},
    {"g_desc_graphic", &WorkRecord::g_desc_graphic, "Pictorial, graphic, or sculptural work",
     {"Pictorial, graphic or sculptural work",
      "Works of two- or three dimension of fine, graphic, and applied art.",
      "Advertisising, commercial prints, appliqués, bumper stickers"}},
    {"g_desc_movie", &WorkRecord::g_desc_movie, "Motion picture or other audiovisual work",
     {"Motion picture or other audio visual work",
      "Motion pictures are audiovisual works consisting of a series of related images that, when shown in "
      "succession, impart an impression of motion, together with any accompanying sounds. They are typically "
      "embodied in film, videotape, or videodisk.",
      "Il Postino"}},
    {"g_desc_architectural", &WorkRecord::g_desc_architectural, "Architectural work",
     {"Architectural Work",
      "An original design of a building embodied in any tangible medium of expression, including a building, "
      "architectural plans, or drawings, is subject to copyright protection as an 'architectural work'.",
      "Floor Plan drawing of the Eiffel Tower"}},
    {"g_desc_sound", &WorkRecord::g_desc_sound, "Sound recording, created in:",
     {"Sound recording created in",
      "Sound recordings are 'works that result from the fixation of a series of musical, spoken, or other "
      "sounds, but not including the sounds accompanying a motion picture or other audiovisual work.' Typical "
      "works are recordings of music, drama or lectures.  Include year work was created.",
      "1996"}},
};

} // namespace

GattTitlePage::GattTitlePage(Wizard &wizard) : DescriptionPage(wizard, Page::frmTitleGatt)
{
    // The fields stack by hand-set positions: the title box ends at 840 + 285 = 1125 and the
    // translation's label starts at 1320. A taller field means moving everything below it.
    auto title = textBox("title", work.title, 219).at(2760, 840, 6855, 285).help(titleHelp);
    label("lblTitle", "Title of Work", title).at(2760, 600, 4000, 255).bold();
    auto translation = textBox("g_translation", work.g_translation, 219).at(2760, 1560, 6855, 285).help(translationHelp);
    label("Label1", "English Translation (if applicable)", translation).at(2760, 1320, 4000, 255).bold();

    // The labels that follow have this frame as their parent, so their positions count from its
    // corner, not from the page's.
    QFrame *description = frame("Frame1", 2640, 2160, 7095, 2880);
    label("Label2", "Description of the Work", nullptr, description).at(120, 120, 2900, 255).bold();
    label("Label3", "(check one or more)", nullptr, description).at(3100, 120, 2400, 255).small();
    // The sound year is passed apart from the table because it is a year, not a tick; it belongs
    // to the last row, whose caption ends in "created in:".
    describe(description, 480, descriptions, "g_desc_sound_year", &WorkRecord::g_desc_sound_year);
    checkSoundYear();
}

// An entry page of frmWorkType leads back there. An empty name, or that of a page outside these
// two, leads to the opening screen, so a new way into the form must be added to this list or Back
// will not return to it.
Page GattTitlePage::backTarget()
{
    return gatt::entryBack(work.gatt_entry_page, {Page::frmChooseForm, Page::frmWorkType});
}

} // namespace tavro
