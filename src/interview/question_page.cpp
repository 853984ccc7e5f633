/*
 * Runs the interview's multiple-choice questions from one table, with a row per page giving its
 * texts, layout, answers and the page each answer leads to. QuestionPage looks up its row, builds
 * the option buttons from it and restores the stored answer in loaded(). Next goes through
 * moveOn(), which stores the answer, lets the row record side effects and then opens the target.
 * Answers are stored counting from 1, with 0 for unanswered, while option indexes count from 0.
 * Changing the order of a row's answers therefore changes the meaning of stored numbers and of the
 * recorders' cases.
 */
#include "question_page.h"

#include "core/forms.h"

namespace tavro {

using enum WorkType;

// When the instruction panel shows an option's texts.
enum class Panel {
    Focus, // when the option gets the focus
    Click, // when the option is chosen, by the user or by the page's load
    Fixed, // never: the page's own texts are shown once, as it opens
};

// One choice of a question. Its place in Question::answers gives its number, so the number is not
// repeated here.
struct QuestionOption {
    QString caption;
    // Sizes and places are in the units that twips() takes. left counts only on pages whose
    // centreOffset is 0; elsewhere it is computed from the width, which is why several rows simply
    // give 0.
    int left, top, width, height;
    // Left empty on the pages with Panel::Fixed, which show their fixedHelp instead.
    Help help;
    // Either another question, which carries the interview further, or a page that ends it, such
    // as a summary page or the first page of a continuation form.
    Page target;
};

// A row of the question table. The rows are written with designated initialisers, which C++
// accepts only in the order of declaration, so a new field belongs at the matching place in the
// rows too. Fields with a default here may be left out of a row.
struct Question {
    // The key that questionOf searches by. It must be unique, because the search stops at the
    // first match.
    Page page;
    QString caption;
    const char *labelName;
    QString label;
    int labelLeft, labelTop, labelWidth, labelHeight;
    // When true, labelLeft is ignored and the label is centred from its width; when false,
    // labelLeft is used as given.
    bool centreLabel;
    const char *optionArray;
    // Options are centred right of the instruction column with this offset; 0 keeps
    // their designed places.
    int centreOffset;
    // A pointer to the member of WorkRecord that holds this page's answer, which lets one piece of
    // code read and write a different field for each question. Two rows should not share a field,
    // or answering one question would preselect an option on the other.
    std::int16_t WorkRecord::*answer;
    // Decides how the constructor wires the options: Focus attaches help to the buttons, Click
    // connects the group's chosen signal, and Fixed does neither and leaves the text to loaded().
    Panel panel;
    // Shown when Next is pressed with nothing chosen.
    QString message;
    // The page Back leads to, unless backBy is set, which then takes precedence.
    Page back;
    // The order is part of the saved data: the first entry is answer 1. On frmQuestion2 Music
    // stands sixth, so it is stored as 6, and differentOwnersRoad of that row is 6 as well. The
    // recorders further down test such numbers too. Adding an entry at the end keeps the existing
    // numbers valid; inserting one earlier shifts them.
    std::vector<QuestionOption> answers;
    // Read only when panel is Panel::Fixed.
    Help fixedHelp = {};
    // True where Back keeps the choice on screen: the two computer questions and the continuation
    // question. On the other pages a choice not confirmed with Next is dropped by Back, and the
    // earlier stored answer remains.
    bool storesOnBack = false;
    // Passed to InterviewPage, which sets the menu item as the page opens. The work type, written
    // work and literary work questions turn it off.
    bool circularsEnabled = true;
    // The answer an unanswered question (stored 0) shows chosen; 0 for none.
    int defaultAnswer = 0;
    // The answer on the road to a musical composition and a sound recording with
    // different owners (Music, then Both, then No), the one road on which Form PA
    // is followed by Form SR; any other answer leaves the road. 0: none does.
    int differentOwnersRoad = 0;
    // What an answer records besides itself, before its page opens.
    void (*onAnswer)(WorkRecord &, int answer) = nullptr;
    // A Back that depends on the way the page was reached.
    Page (*backBy)(const WorkRecord &) = nullptr;
};

namespace {

// ---- Texts ----

const QString writtenInstruction =
    "Any non-dramatic work consisting of text that is not intended for performance before an "
    "audience. Works may be published or unpublished, with or without illustrations. This "
    "includes computer programs and databases.";
// Shared by the Written option of frmQuestion2 and the Written Works option of
// frmQuestionLiterary, so an edit shows on both pages.
const QString writtenExample =
    "Books, poetry, speeches, dissertations, individual articles, computer programs, databases, "
    "reports, advertising copy, newspapers, periodicals, directories, etc.";
// Serves the Performing Arts option on both frmQuestion2 and frmQuestionLiterary; the instruction
// texts beside it are written out separately in the two rows.
const QString performingExample =
    "Musical compositions (including accompanying lyrics), radio shows, television programs, "
    "scripts, motion pictures, etc.";
// Used for the sound recording answers of the multimedia and music questions. The online question
// has its own wording for that kind of work.
const QString soundRecordingInstruction =
    "A series of recorded sounds fixed to a medium; excludes motion picture sound and audio visual.";

// Describes the whole page, not one option, because frmQuestionCpu uses Panel::Fixed. The numbered
// examples follow the order of that page's three options, so the two have to be changed together.
const Help computerHelp{
    "Type of computer work",
    "Select the type of computer work you would like to register based on the descriptions in the "
    "list provided.  This will help you select the appropriate basic application.",
    "1. Programs & Databases: Quicken, Turbotax, Photoshop, WinAmp, AutoCAD, Partition Magic; Stock "
    "Quotes, Financial Research\r\n\r\n"
    "2. Online Work: Web Site (www.loc.gov, www.nasa.gov, www.si.edu), FTP Site, Flash Media\r\n\r\n"
    "3. Semiconductor Chip: Motorola PowerPC, AMD Athlon, Intel Pentium"};

// The fixed text for frmQuestionMusic2, where the options are a bare Yes and No and carry no help
// of their own. The example part is left empty.
const Help ownershipHelp{
    "Is ownership in the composition and sound recording exactly the same?",
    "Copyright registration for a sound recording alone is neither the same as, nor a substitute "
    "for, registration for the musical, dramatic, or literary work recorded. The underlying work "
    "may be registered in its own right apart from any recording of the performance, or in certain "
    "cases, the underlying work may be registered together with the sound recording. ",
    ""};

// Help for the first continuation answer. The six forms listed are the same ones its caption
// names.
const QString conInstruction = "For continuation of basic forms:\r\n"
                               "1. CA - Corrections & Amplifications\r\n"
                               "2. PA - Performing Arts\r\n"
                               "3. SE - Serials\r\n"
                               "4. SR - Sound Recordings\r\n"
                               "5. TX - Non-dramatic Literary Works\r\n"
                               "6. VA - Visual Arts\r\n"
                               "ONLY";

// Help for the newspaper and newsletter answer of frmQuestionSerial2. The Other answer there has
// its instruction written out in the row.
const QString newspaperInstruction =
    "For registration purposes, newspapers are defined as daily serials designed as a primary "
    "source of written information on current local, national and/or international events.  "
    "Newsletters are defined as serials published and distributed by mail or electronic media that "
    "occur at least twice a week containing news of interest to a specific group.  Work must meet "
    "the following criteria:.";

// ---- What each answer records ----

void recordContinuation(WorkRecord &w, int answer)
{
    // Every continuation answer leads back here from the form's first page; three
    // forms start at once, without a recommendation page.
    w.con_entry_page = "frmQuestionCon";
    // The cases are answer numbers from the frmQuestionCon row: 2 is GATT CON, 4 is MW CON and 5
    // is RE Con. Their targets are form pages, so the work type and the form's own entry page have
    // to be set now. Answers 1 and 3 lead to summary pages and match no case, so for them just
    // con_entry_page is recorded.
    switch (answer) {
    case 2:
        w.work_type = GATTCON;
        w.gattcon_entry_page = "frmQuestionCon";
        break;
    case 4:
        w.work_type = MWCON;
        w.mwcon_entry_page = "frmQuestionCon";
        break;
    case 5:
        w.work_type = RECON;
        w.recon_entry_page = "frmQuestionCon";
        break;
    }
}

// Answer 5 of the online question is the group of serial issues, which joins the serials road at
// frmQuestionSerial2. Noting the online page here lets Back from there return to it and not to the
// serials question. The other answers do not lead to that page and leave the field alone.
void recordOnlineWork(WorkRecord &w, int answer)
{
    if (answer == 5)
        w.serial_group_return_page = "frmQuestionCpu2";
}

// Different owners of composition and recording: Form SR is owed after Form PA.
void recordOwnership(WorkRecord &w, int answer)
{
    // Answer 2 is No, meaning the owners differ. The target is then frmPaSummary, and this flag is
    // what remembers that Form SR is still to follow. A Yes needs no code here, because moveOn has
    // already cleared the flag for it.
    if (answer == 2)
        w.music_needs_sr = true;
}

// Answer 2, several issues, is the other way into frmQuestionSerial2. Writing the name here also
// replaces one left by an earlier visit through the online question, which would otherwise send
// Back to the wrong page.
void recordSerials(WorkRecord &w, int answer)
{
    if (answer == 2)
        w.serial_group_return_page = "frmQuestionSerial";
}

// Chooses between the two roads into frmQuestionSerial2. It reads serial_group_return_page and not
// interview_return_page, because the latter is overwritten with frmQuestionSerial2 itself as soon
// as the user moves on, and would no longer tell the roads apart after coming back.
Page backFromSerialGroup(const WorkRecord &w)
{
    // Any other value, including an empty one, counts as the serials question.
    return w.serial_group_return_page == "frmQuestionCpu2" ? Page::frmQuestionCpu2 : Page::frmQuestionSerial;
}

// ---- The pages ----

const std::vector<Question> &questions()
{
    // A local static is built on the first call and kept for the rest of the run. Later calls
    // return the same vector, and since it is const its rows never move, so references into it
    // stay valid.
    static const std::vector<Question> table = {
        {.page = Page::frmQuestion2,
         .caption = "Interview Question - Work Type - Tavrolune Copyright",
         .labelName = "Label1",
         .label = "Select the type of work you are registering",
         .labelLeft = 3960, .labelTop = 720, .labelWidth = 4455, .labelHeight = 255,
         .centreLabel = false,
         .optionArray = "q2",
         .centreOffset = 2415,
         .answer = &WorkRecord::q_worktype_answer,
         .panel = Panel::Focus,
         .message = "You must select a Work Type.",
         .back = Page::frmQuestion1,
         .answers =
             {{"Written", 0, 1200, 1815, 255, {"Written", writtenInstruction, writtenExample},
               Page::frmQuestionWritten},
              {"Performing Arts", 0, 1800, 1815, 255,
               {"Performing Arts",
                "Dramatic work work intended for performance directly or indirectly before an "
                "audience. Works may be published or unpublished, with or without accompanying "
                "words or music.",
                performingExample},
               Page::frmPaSummary},
              {"Visual Arts", 0, 2400, 1815, 255,
               {"Visual Arts",
                "Any work consisting mainly of pictorial or graphic material, including two and "
                "three-dimensional works of fine or applied art, sculpture, photographs, or prints.",
                "Advertisements, Maps, Stencils, Models, Cartoons, Architectural/Mechanical "
                "Drawings, Paintings, Patterns for sewing & needle crafts, Prints, Designs for "
                "Jewelry, Fabric, Floor & Wall Coverings"},
               Page::frmVaSummary},
              {"Computer", 0, 3000, 1815, 255,
               {"Computer",
                "Any text or pictorial work used by a computer in an application, network, "
                "database, online, chip, or RAM.",
                "Programs, websites, FTP sites, automated directories, semiconductor chips"},
               Page::frmQuestionCpu},
              {"Multimedia", 0, 3600, 1815, 255,
               {"Multimedia",
                "A combined work with authorship in (2) or more media, excluding its container.  "
                "Work, often instructional, includes text, sculpture, art, film, photographs, "
                "sound, music or choreography; Media may include (2) or more of the below examples.",
                "Slide & Booklet; Slide/Filmstrip, Booklet & Audio Cassettes; Filmstrip & Music "
                "Soundsheet; Interactive CD/DVD; Music Soundsheet, Booklet & Poster; Manual & "
                "Identifying Computer Program on CD/Cassette"},
               Page::frmQuestionMedia},
              {"Music", 0, 4200, 1815, 255,
               {"Music",
                "A vocal or instrumental composition, including any accompanying words or a sound "
                "recording.",
                "Song, musical composition, sound recording"},
               Page::frmQuestionMusic}},
         .circularsEnabled = false,
         .differentOwnersRoad = 6},

        {.page = Page::frmQuestionWritten,
         .caption = "Interview Question - Written Work - Tavrolune Copyright",
         .labelName = "Label1",
         .label = "What type of Written work are you registering?",
         .labelLeft = 0, .labelTop = 720, .labelWidth = 4935, .labelHeight = 255,
         .centreLabel = true,
         .optionArray = "qwritten",
         .centreOffset = 2415,
         .answer = &WorkRecord::q_written_answer,
         .panel = Panel::Focus,
         .message = "You must select a Written Work Type.",
         .back = Page::frmQuestion2,
         .answers = {{"Literary", 0, 1200, 855, 255,
                      {"Literary", "Non-dramatic textual works with or without illustrations.",
                       "The Hobbit, Lord of the Flies, Uncle Tom's Cabin, The Outsiders, The "
                       "Scarlett Letter"},
                      Page::frmQuestionLiterary},
                     {"Serials", 0, 2040, 855, 255,
                      {"Serials",
                       "Works issued or intended to be issued in successive parts continuously.",
                       "The New York Times, The Washington Post, Time, Newsweek"},
                      Page::frmQuestionSerial}},
         .circularsEnabled = false},

        {.page = Page::frmQuestionLiterary,
         .caption = "Interview Question - Literary Work - Tavrolune Copyright",
         .labelName = "Label1",
         .label = "What type of Literary Work are you registering?",
         .labelLeft = 0, .labelTop = 720, .labelWidth = 4935, .labelHeight = 255,
         .centreLabel = true,
         .optionArray = "qliterary",
         .centreOffset = 2415,
         .answer = &WorkRecord::q_literary_answer,
         .panel = Panel::Focus,
         .message = "You must select a Literary Work Type.",
         .back = Page::frmQuestionWritten,
         .answers = {{"Written Works", 0, 1200, 1815, 255,
                      {"Written Work",
                       "Any non-dramatic work consisting of text that is not intended for "
                       "performance before an audience.  Works may be published or unpublished, "
                       "with or without illustrations. This includes computer programs and "
                       "databases.",
                       writtenExample},
                      Page::frmTxSummary},
                     {"Performing Arts", 0, 2040, 1815, 255,
                      {"Performing Arts",
                       "Dramatic work work intended for performance directly or indirectly before "
                       "an audience.  Works may be published or unpublished, with or without "
                       "accompanying words or music.",
                       performingExample},
                      Page::frmPaSummary}},
         .circularsEnabled = false},

        {.page = Page::frmQuestionCpu,
         .caption = "Interview Question - Computer Work Type - Tavrolune Copyright",
         .labelName = "Label1",
         .label = "What type of Computer Work are you registering?",
         .labelLeft = 3600, .labelTop = 1080, .labelWidth = 5175, .labelHeight = 255,
         .centreLabel = true,
         .optionArray = "Option1",
         .centreOffset = 2425,
         .answer = &WorkRecord::q_computer_answer,
         .panel = Panel::Fixed,
         .message = "You must select a Work Type.",
         .back = Page::frmQuestion2,
         .answers = {{"Programs, such as Software, Databases, etc.", 4080, 1560, 3615, 375, {},
                      Page::frmTxSummary},
                     {"Online Work, such as Web Site, FTP Site, etc.", 4080, 2280, 3615, 375, {},
                      Page::frmQuestionCpu2},
                     {"Semiconductor Chips", 4080, 3000, 3615, 375, {}, Page::frmMwSummary}},
         .fixedHelp = computerHelp,
         .storesOnBack = true},

        {.page = Page::frmQuestionCpu2,
         .caption = "Interview Question - Online Works - Tavrolune Copyright",
         .labelName = "Label2",
         .label = " Choose type of authorship being registered below:",
         .labelLeft = 3360, .labelTop = 960, .labelWidth = 5295, .labelHeight = 255,
         .centreLabel = false,
         .optionArray = "Option1",
         .centreOffset = 0,
         .answer = &WorkRecord::q_online_answer,
         .panel = Panel::Click,
         .message = "You must select an Online Work Type.",
         .back = Page::frmQuestionCpu,
         .answers =
             {{"Pictorial and graphic works (Including cartographic material)", 3480, 1320, 5295, 495,
               {"Pictorial & Graphic Works", "2-3 dimensional display of fine, graphic and applied art.",
                "Quilts, Flags, Posters, Sculpture"},
               Page::frmVaSummary},
              {"Audiovisual material, including any sounds, music, or lyrics", 3480, 1800, 5295, 495,
               {"Audiovisual Material",
                "A series of images intended to be shown by the use of projectors, viewers, or "
                "electronic equipment.",
                "Filmstrip, Slides, Video Tape"},
               Page::frmPaSummary},
              {"Sound Recording, excluding sounds accompanying and audiovisual work", 3480, 2400, 5295,
               495,
               {"Sound Recording",
                "Refers to the fixation of a series of musical, spoken, or other sounds NOT "
                "including motion picture sound or other audiovisual work.",
                "Johnny Cash Greatest Hits"},
               Page::frmSrSummary},
              {"A single issue of a serial (I.E. Single issue of online newspaper, journal, etc.)", 3480,
               3000, 5295, 495,
               {"Single issue of a serial",
                "Refers to a single issue of a periodical, newspaper, newsletter or magazine.",
                "October issue of National Geographic"},
               Page::frmSeSummary},
              {"A group of issues of a serial, including daily newsletters", 3480, 3480, 5295, 495,
               {"A group of issues of a serial",
                "Refers to a group periodicals, newspapers, newsletters and magazines.",
                "Month of issues for the Chicago Tribune"},
               Page::frmQuestionSerial2},
              {"Literary material, including computer programs, websites and databases", 3480, 3960,
               5295, 495,
               {"Literary material including computer programs and databases",
                "Refers to non-dramatic textual works.", "Moby Dick, TurboTax, Westlaw"},
               Page::frmTxSummary},
              {"A group of contributions to a periodical (use this form in conjunction with  Form TX, "
               "PA, or VA)",
               3480, 4560, 5295, 495,
               {"A group of contributions to a periodical",
                QString::fromUtf8("All issues are a new collective work and it’s a work made for hire."),
                "Seasonal photo essays provided to Outdoor Life"},
               Page::frmGrcpSummary}},
         .storesOnBack = true,
         .onAnswer = recordOnlineWork},

        {.page = Page::frmQuestionCon,
         .caption = "Interview Question - Continuation Forms - Tavrolune Copyright",
         .labelName = "Label2",
         .label = "Please choose a Continuation Form",
         .labelLeft = 3240, .labelTop = 960, .labelWidth = 3735, .labelHeight = 255,
         .centreLabel = true,
         .optionArray = "Option1",
         .centreOffset = 2425,
         .answer = &WorkRecord::q_con_answer,
         .panel = Panel::Click,
         .message = "Please select a continuation form to continue.",
         .back = Page::frmQuestion1,
         .answers =
             {{"Form CON: Used in conjunction with Forms CA, PA, SE, SR, TX, and VA only", 3240, 1440,
               5895, 495, {"Form Con", conInstruction, ""}, Page::frmConSummary},
              {"GATT CON: Used in conjunction with Form GATT and Form GATT/GRP", 3240, 2040, 5895, 615,
               {"Form GATT/Con",
                "Used only in conjunction with Form GATT - Restored works under the Uruguay Round "
                "Agreements Act.",
                ""},
               Page::frmGattCon},
              {"Form GR_PPH_CON: Used with Form VA for a group of published photographs", 3240, 2760,
               5895, 495,
               {"Form GR/PPH/Con",
                "Used ONLY in conjunction with Form VA for Group Registration of Photographs.", ""},
               Page::frmGrpphconSummary},
              {"Form MW CON: Used with form MW for Mask Works", 3240, 3360, 5895, 495,
               {"Form MW/CON",
                "Used only in conjunction with Form MW - Mask Works fixed in a semiconductor chip "
                "product.",
                ""},
               Page::frmMwCon1},
              {"RE Con: Used only with form RE", 3240, 3960, 5895, 495,
               {"Form RE/CON", "Used ONLY in conjunction with Form RE - Renewal of Copyright.", ""},
               Page::frmReCon}},
         .storesOnBack = true,
         .onAnswer = recordContinuation},

        {.page = Page::frmQuestionMedia,
         .caption = "Interview Question - Multimedia - Tavrolune Copyright",
         .labelName = "Label1",
         .label = "Select the type of Multimedia you are registering",
         .labelLeft = 3360, .labelTop = 1080, .labelWidth = 5055, .labelHeight = 255,
         .centreLabel = true,
         .optionArray = "Option1",
         .centreOffset = 2425,
         .answer = &WorkRecord::q_media_answer,
         .panel = Panel::Click,
         .message = "To continue, select an one of the options.",
         .back = Page::frmQuestion2,
         .answers =
             {{"The work contains an audiovisual element, such as a filmstrip,  film, or videotape, "
               "regardless of whether there are any sounds",
               3120, 1560, 5415, 495,
               {"Audiovisual Element",
                "A series of related pictorial images intended to be shown by the use of "
                "projectors, viewers, or electronic equipment.",
                "Filmstrip(s), slides, a film, a videotape, a videodisk, an interactive compact disk"},
               Page::frmPaSummary},
              {"The work does not contain an audiovisual element, but contains an audiotape or disk "
               "that sound-recording authorship is claimed",
               3120, 2400, 5415, 495,
               {"Sound Recording auhtorship is claimed", soundRecordingInstruction,
                "sound effects, instrumentals or auditory elements created as a series of recorded "
                "sound for accompaniment"},
               Page::frmSrSummary},
              {"The work contains only text, such as a manual and a computer program that produces a "
               "text screen display",
               3120, 3240, 5415, 495,
               {"Work contains only text; displayed text on a monitor",
                "Machine-readable copy that is displayed on a computer or video monitor.",
                "Interactive CD-Rom, DVD-Rom, Computer-read disk, tape or chip"},
               Page::frmTxSummary}}},

        {.page = Page::frmQuestionMusic,
         .caption = "Interview Question - Music - Tavrolune Copyright",
         .labelName = "Label2",
         .label = "This Musical Work is:",
         .labelLeft = 4200, .labelTop = 1200, .labelWidth = 2295, .labelHeight = 255,
         .centreLabel = false,
         .optionArray = "Option1",
         .centreOffset = 0,
         .answer = &WorkRecord::q_music_answer,
         .panel = Panel::Click,
         .message = "You must select a Music Type.",
         .back = Page::frmQuestion2,
         .answers =
             {{"Just a Musical Composition", 4200, 1680, 4095, 495,
               {"Composition", "Musical works including any accompanying words.", "Opera, Musical"},
               Page::frmPaSummary},
              {"Just a Sound Recording", 4200, 2520, 4095, 495,
               {"Sound Recording", soundRecordingInstruction, "The Beatles - 'Abbey Road'"},
               Page::frmSrSummary},
              {"Both a Musical Composition and a Sound Recording", 4200, 3360, 4095, 495,
               {"Both",
                "Authorship of the sound recording and the underlying composition will determine "
                "the appropriate form for registration.",
                "Hamlet rewritten and set to music; A novel who's author rewrites it as a musical"},
               Page::frmQuestionMusic2}},
         .defaultAnswer = 1,
         .differentOwnersRoad = 3},

        {.page = Page::frmQuestionMusic2,
         .caption = "Interview Question - Music Composition and Sound Recording - Tavrolune Copyright",
         .labelName = "Label2",
         .label = "Is copyright ownership in the musical composition and the sound recording exactly "
                  "the same?",
         .labelLeft = 3360, .labelTop = 1680, .labelWidth = 5655, .labelHeight = 495,
         .centreLabel = false,
         .optionArray = "Option1",
         .centreOffset = 0,
         .answer = &WorkRecord::q_music_owner_answer,
         .panel = Panel::Fixed,
         .message = "To continue, choose Yes or No to the question.",
         .back = Page::frmQuestionMusic,
         .answers = {{"Yes", 5160, 2400, 855, 375, {}, Page::frmSrSummary},
                     {"No", 6480, 2400, 735, 375, {}, Page::frmPaSummary}},
         .fixedHelp = ownershipHelp,
         .differentOwnersRoad = 2,
         .onAnswer = recordOwnership},

        {.page = Page::frmQuestionSerial,
         .caption = "Interview Question - Serials - Tavrolune Copyright",
         .labelName = "Label1",
         .label = "How many Serial issues are you registering?",
         .labelLeft = 3480, .labelTop = 1200, .labelWidth = 4695, .labelHeight = 255,
         .centreLabel = true,
         .optionArray = "Option1",
         .centreOffset = 2415,
         .answer = &WorkRecord::q_serial_answer,
         .panel = Panel::Focus,
         .message = "You must specify the number of serial issues that you are registering.",
         .back = Page::frmQuestionWritten,
         .answers = {{"I am registering one issue of a serial", 4200, 1680, 3135, 615,
                      {"One Issue", "For single registration of each individual issue of a serial.",
                       "One registration for each quarterly issue of the Congressional Record"},
                      Page::frmSeSummary},
                     {"I am registering multiple issues of a serial", 4200, 2640, 3135, 615,
                      {"Multiple Issues of a Serial", "One registration for multiple issues.",
                       "One registration for 7 daily issues of the Chicago Tribune"},
                      Page::frmQuestionSerial2}},
         .onAnswer = recordSerials},

        {.page = Page::frmQuestionSerial2,
         .caption = "Interview Question - Serials - Tavrolune Copyright",
         .labelName = "Label1",
         .label = "What type of Serial Work are you registering?",
         .labelLeft = 3600, .labelTop = 1200, .labelWidth = 4815, .labelHeight = 255,
         .centreLabel = true,
         .optionArray = "Option1",
         .centreOffset = 2415,
         .answer = &WorkRecord::q_serial_group_answer,
         .panel = Panel::Focus,
         .message = "You must select a Serial Work type.",
         .back = Page::frmQuestionSerial,
         .answers = {{"A group of Newspaper or Newletter issues", 4200, 1680, 3375, 615,
                      {"A group of Newspaper or Newsletter Issues", newspaperInstruction,
                       "The New York Times, USA Today, The Kiplinger Letter, Inside Mortgage "
                       "Finance, Communications Daily, Platts Oilgram News"},
                      Page::frmGdnSummary},
                     {"Other", 4200, 2640, 3375, 615,
                      {"Other/Periodicals",
                       "Serials published at weekly intervals, or longer, and published within a "
                       "three month period. Work must meet the following criteria:.",
                       "The New Republic, The Nation, InfoWorld, Computerworld"},
                      Page::frmSegSummary}},
         .backBy = backFromSerialGroup},
    };
    // Returned by reference, so looking up a question does not copy the table with all its texts.
    return table;
}

// Finds the row for a page by a plain search, which is enough for a table this small. The result
// refers into the static table and may be kept.
const Question &questionOf(Page page)
{
    for (const Question &q : questions())
        if (q.page == page)
            return q;
    // A page without a row gets the first one, the work type question. A new question page
    // therefore needs its row in the table, and frmQuestion2 should stay first.
    return questions().front();
}

} // namespace

// The row is looked up separately for the base class arguments because C++ initialises the base
// before question_, which cannot be read at that point.
QuestionPage::QuestionPage(Wizard &wizard_, Page page)
    : InterviewPage(wizard_, page, questionOf(page).caption, questionOf(page).circularsEnabled),
      question_(questionOf(page))
{
    const Question &q = question_;
    // The page width in the layout's units, from which options and label are centred.
    const int width = 9975;

    std::vector<QString> captions;
    for (const QuestionOption &a : q.answers)
        captions.push_back(a.caption);
    // The group is created from the captions in row order, so the button at index i belongs to
    // q.answers[i]. The loop below and the rest of the class rely on that match.
    options_ = options(q.optionArray, captions);
    for (std::size_t i = 0; i < q.answers.size(); ++i) {
        const QuestionOption &a = q.answers[i];
        OptionButton *option = options_->buttons()[i];
        // Half of what is left after the option's width. On frmQuestion2 that is (9975 + 2415 -
        // 1815) / 2 = 5287. On frmQuestionMusic the offset is 0, so the designed left edge of 4200
        // is used.
        int left = q.centreOffset ? (width + q.centreOffset - a.width) / 2 : a.left;
        option->setGeometry(twips(left, a.top, a.width, a.height));
        // On Focus pages the button carries its own help, so no handler is needed for it here.
        if (q.panel == Panel::Focus)
            setHelp(option, a.help);
    }
    // Connected while the page is being built, before loaded() selects the stored answer, so that
    // the restored choice brings up its texts as a click would.
    if (q.panel == Panel::Click)
        connect(options_, &OptionGroup::chosen, this, [this](int index) { showOption(index); });

    // The label uses a fixed 2415 and not the row's centreOffset, which some rows set to 2425 for
    // their options. For frmQuestionWritten the sum is (9975 + 2415 - 4935) / 2 = 3727.
    int labelLeft = q.centreLabel ? (width + 2415 - q.labelWidth) / 2 : q.labelLeft;
    label(q.labelName, q.label).at(labelLeft, q.labelTop, q.labelWidth, q.labelHeight).bold(9.75);

    // The standard Next is switched off for interview pages, so this button is the way forward. It
    // calls moveOn, because the target depends on the chosen answer and not on nextTarget, which
    // for these pages just names the page itself.
    imageButton("cmdNext", "nextbtn", "Next", [this] { moveOn(); })
        ->setGeometry(twips(4200, 5880, 1185, 390));
}

void QuestionPage::loaded()
{
    const Question &q = question_;
    // An unanswered question (0) may show its default; a number no option has, which
    // only a file written elsewhere holds, shows none chosen.
    int answer = work.*q.answer;
    // The default is only shown, not stored. On frmQuestionMusic an answer of 0 displays the first
    // option, but the work keeps its 0 until the user presses Next.
    if (answer == 0)
        answer = q.defaultAnswer;
    // Turns the stored number into an index. On frmQuestionMusic a stored 3 selects index 2, Both,
    // while a stored 4 is beyond the three answers and selects nothing.
    if (answer >= 1 && answer <= static_cast<int>(q.answers.size()))
        options_->select(answer - 1);
    // Fixed pages show their text here whether or not an answer was restored, since their options
    // never change the panel.
    if (q.panel == Panel::Fixed)
        showHelp(q.fixedHelp);
}

// Handler for the group's chosen signal on Click pages; it fills the panel with the texts of the
// option at that index.
void QuestionPage::showOption(int index)
{
    // Guards the vector access below: an index that matches no answer leaves the panel as it is.
    if (index < 0 || index >= static_cast<int>(question_.answers.size()))
        return;
    const Help &help = question_.answers[index].help;
    showHelp(help);
}

// Handles Next in a fixed order: refuse an empty choice, store the answer, bring music_needs_sr up
// to date, run the row's recorder, then open the target. The target can rely on all of it except
// interview_return_page, which is written after it has opened.
void QuestionPage::moveOn()
{
    const Question &q = question_;
    int index = options_->selected();
    // With nothing chosen the user gets the row's message and stays on the page, and the work
    // record is not touched.
    if (index < 0) {
        program.desktop.showMessage(q.message.toStdString());
        return;
    }
    int answer = index + 1;
    // The number is stored before the recorder and the target run, so both see the new answer. The
    // shift by one keeps 0 free to mean unanswered.
    work.*q.answer = static_cast<std::int16_t>(answer);
    // Form SR follows Form PA only while the latest answers keep to that one road.
    if (answer != q.differentOwnersRoad)
        work.music_needs_sr = false;
    // Comes after the flag has been cleared, so what a recorder sets is not wiped again. Music
    // (6), Both (3) and No (2) each match their row's differentOwnersRoad and clear nothing, and
    // the last one sets the flag through recordOwnership. Going back and choosing Yes stores 1,
    // which differs from 2 and clears it.
    if (q.onAnswer)
        q.onAnswer(work, answer);
    // The page names itself once its target is on screen, for the target's Back.
    if (goTo(q.answers[index].target))
        work.interview_return_page = pageName(page());
}

// Stores the choice first where the row asks for it, then names the page to return to. The row's
// recorder is not run here, as it belongs to moving forward.
Page QuestionPage::backTarget()
{
    const Question &q = question_;
    // Going back with nothing chosen keeps the earlier answer, because a negative index would
    // otherwise turn into 0 or less.
    if (q.storesOnBack && options_->selected() >= 0)
        work.*q.answer = static_cast<std::int16_t>(options_->selected() + 1);
    // backBy gets the work record as it stands after the answer was stored. In the table
    // frmQuestionSerial2 is the row that sets it, since that page can be reached from two
    // questions; the remaining rows use their fixed back page.
    return q.backBy ? q.backBy(work) : q.back;
}

} // namespace tavro
