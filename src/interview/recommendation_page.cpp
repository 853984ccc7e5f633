/*
 * Runs the interview's closing pages, each of which recommends one registration form and, in most
 * cases, describes it. A static table holds one row per page, and the constructor finds its row
 * and builds the menu options, the caption and the description label from it. The page shares the
 * current work with the rest of the wizard: a store callback writes the recommended form into it,
 * and nextTarget() and backTarget() read or change it while choosing the page to open. Going
 * forward leads to the first page of the recommended form, while Back depends on the page name the
 * work holds in `interview_return_page`.
 */
#include "recommendation_page.h"

#include <QMenuBar>

#include "core/forms.h"

namespace tavro {

using enum WorkType;

// One row of the table. It is a plain aggregate filled by position, so adding, removing or
// reordering a field means changing each row in recommendations() in step. The two flags at the
// end are the easiest to mix up, because swapping them still compiles.
struct Recommendation {
    // The key recommendationOf() searches for. It must be unique in the table, since the search
    // stops at the first row that has it.
    Page page;
    QString caption;
    // Drives three things that have to agree: the work type stored on leaving, the work field that
    // receives this page's name, and the first page opened by going on.
    WorkType form;
    // Back: the first name of this list that `interview_return_page` holds opens
    // its page; any other value opens `otherwise`. A page with a fixed Back has no list.
    std::vector<std::pair<std::string, Page>> returns;
    // Also the answer when `returns` is empty, because the loop in backTarget() then has nothing
    // to compare.
    Page otherwise;
    // The description, and its label's name, top and size (twips); none when the
    // label name is empty.
    const char *labelName;
    // The left edge is not stored here: the constructor places each description at 3000. Rows
    // without a label put 0 in these three fields, and they are never read.
    int labelTop, labelWidth, labelHeight;
    // Lines end in CR LF here and are converted by withLineFeeds() only when the label is made.
    QString text;
    bool profiles;  // Profiles > New and Edit work; otherwise the whole menu is greyed
    bool circulars; // Help > Circulars offered; otherwise the item is absent
};

namespace {

// ---- Descriptions ----

const QString txText =
    "Use Form TX for registration of published or unpublished non-dramatic literary works, "
    "excluding periodicals or serial issues. This class includes a wide variety of works: fiction, "
    "nonfiction, poetry, textbooks, reference works, directories, catalogs, advertising copy, "
    "compilations of information, and computer programs. For periodicals and serials, use Form SE.";

const QString reText =
    "Some Basic Points About Renewal:\r\n\r\n"
    "(1) A work is eligible for renewal registration at the beginning of the 28th year of the first "
    "term of copyright.\r\n"
    "(2) There is no requirement to make a renewal filing in order to extend the original 28-year "
    "copyright term to the full term of 95 years; however, there are some benefits from making a "
    "renewal registration during the 28th year of the original term. For more information, see "
    "Circular 15, Renewal of Copyright.\r\n"
    "(3) Only certain persons who fall into specific categories named in the law can claim "
    "renewal.\r\n"
    "(4) For works originally copyrighted on or after January 1, 1978, the copyright law has "
    "eliminated all renewal requirements and established a single copyright term and different "
    "methods for computing the duration of a copyright. For further information, see Circular 15a, "
    "Duration of Copyright.";

// The pieces of the next three texts run into each other as they stand.
const QString paText =
    QString("Form PA is used for registration of published or unpublished works of the performing "
            "arts. This class includes works prepared ") +
    "for the purpose of being 'performed' directly before an audience or indirectly 'by means of "
    "any device or process.' Works of the performing arts include: (1) musical works, including any "
    "accompanying words; (2)" +
    "dramatic works, including any accompanying music; (3) pantomimes and choreographic works; and "
    "(4) motion pictures and other audiovisual works.";

// The first piece is wrapped in QString because C++ cannot add two string literals with +. From
// there on each + appends a literal to a QString. Literals that merely follow one another are
// joined by the compiler and need no operator.
const QString srText =
    QString("Use Form SR for registration of published or unpublished sound recordings. It should be "
            "used when the copyright claim is limited to the sound recording itself, and it may also "
            "be used where the same copyright claimant is seeking simultaneous registration of the "
            "underlying") +
    "musical, dramatic, or literary work embodied in the phonorecord.  With one exception, 'sound "
    "recordings' are works that result from the fixation of a series of musical, spoken, or other "
    "sounds. The exception is for the audio portions of audiovisual works, such as a motion picture "
    "soundtrack" +
    "or an audio cassette accompanying a filmstrip. These are considered a part of the audiovisual "
    "work as a whole.";

const QString vaText =
    "Use Form VA for copyright registration of published or unpublished works of the visual arts. "
    "This category consists of 'pictorial, graphic, or sculptural works,' including two-dimensional "
    "and three-dimensional works of fine, graphic, and applied art, photographs, prints and art "
    "reproductions, maps, globes, charts, technical drawings, diagrams, and models.";

const QString seText =
    "Use a separate Form SE for registration of each individual issue of a serial, Class SE. A "
    "serial is defined as a work issued or intended to be issued in successive parts bearing "
    "numerical or chronological designations and intended to be continued indefinitely. This class "
    "includes a variety of works: periodicals; newspapers; annuals; the journals, proceedings, "
    "transactions, etc., of societies. Do not use Form SE to register an individual contribution "
    "to a serial. Request Form TX for such contributions.";

const QString segText =
    "When to use Form SE/Group: (All the following conditions must be met in order to use this "
    "form. If any one of the conditions does not apply, you must register the issues separately "
    "using Form SE or Short Form SE.)\r\n"
    "\r\n"
    "1. You must have given a complimentary subscription for two copies of the serial to the "
    "Library of Congress, confirmed by letter to:\r\n"
    "Library of Congress\r\n"
    "Group Periodicals Registration\r\n"
    "Washington, D.C. 20540-4161\r\n"
    "Subscription copies must be mailed separately to the same address.\r\n"
    "2. The claim must be in the collective works.\r\n"
    "3. The works must be essentially all new collective works or issues.\r\n"
    "4. Each issue must be a work made for hire.\r\n"
    "5. The author(s) and claimant(s) must be the same person(s) or organization(s) for all the "
    "issues.\r\n"
    "6. Each issue must have been created no more than 1 year prior to publication.\r\n"
    "7. All issues in the group must have been published within the same calendar year.\r\n"
    "\r\n"
    "For copyright purposes, serials are defined as works issued or intended to be issued in "
    "successive parts bearing numerical or chronological designations and intended to be "
    "continued indefinitely. The classification 'serial' includes periodicals, newspapers, "
    "magazines, bulletins, newsletters, annuals, journals, proceedings of societies, and other "
    "similar works.";

// Used twice in gdnText, once in the newspaper list and once in the newsletter list, so an edit
// shows in both. The item number is part of the string, so this condition has to stay third in
// both lists.
const QString gdnNewIssues =
    "3.Each issue must be an essentially all new collective work or an essentially all new issue "
    "that has not been published before.";
// Shared by both lists of gdnText in the same way, and tied to fifth place by its number.
const QString gdnFiling =
    "5.The application must be filed within 3 months of the last publication date included in the "
    "group.";
// Built when the program starts from the two strings above, which must stay defined before it:
// namespace-scope objects in one source file are initialised in the order they are written. No
// QString wrapper is needed here, since the first + already has a QString on its right. The
// newspaper list has five conditions and the newsletter list six.
const QString gdnText =
    "When to use form G/DN for newspapers: (All the following conditions must be met to use this "
    "form.  If any one of the conditions does not apply,you must use Form SE.)\r\n"
    "1.The work must be a daily newspaper.\r\n"
    "2.The work must be a 'work made for hire,' and the author and copy-right claimant must be the "
    "same person or organization.\r\n" +
    gdnNewIssues + "\r\n" +
    "4.The claims must include all issue dates within 1 calendar month within the same year.\r\n" +
    gdnFiling + "\r\n" +
    "\r\n"
    "When to use this form for newsletters: (All the following conditions must be met to use this "
    "form. If any one of the conditions does not apply,you must use Form SE.)\r\n"
    "1.The work must be a daily newsletter.\r\n"
    "2.The work must be a 'work made for hire,' and the author and copyright claimant must be the "
    "same person or organization.\r\n" +
    gdnNewIssues + "\r\n" +
    "4.The claims must include two or more issue dates within 1 calendar month within the same "
    "year.\r\n" +
    gdnFiling + "\r\n" +
    "6.All issues in the group must have been first published on or after July 1,1999.  For "
    "information about newsletters published before July 1,1999,please call the Copyright Office "
    "Examining Division at (202)707-8250.";

const QString conText =
    "This Continuation Sheet is used in conjunction with Forms CA, PA, SE, SR, TX, and VA, only.\r\n"
    "\r\n"
    "If at all possible, try to fit the information called for into the spaces provided on the "
    "basic form. If you do not have enough space for all the information you need to give on the "
    "basic form, use this Continuation Sheet and submit it with the basic form.  If you submit this "
    "Continuation Sheet, clip (do not tape or staple) it to the basic form and fold the two "
    "together before submitting them.\r\n"
    "\r\n"
    "Space A of this sheet is intended to identify the basic application.\r\n"
    "\r\n"
    "Space B is a continuation of Space 2 on the basic application. Space B is not applicable to "
    "Short forms.\r\n"
    "\r\n"
    "Space C (on the reverse side of this sheet) is for the continuation of Spaces 1, 4, or 6 on "
    "the basic application or for the continuation of Space 1 on any of the three Short Forms PA, "
    "TX, or VA.";

const QString grpphconText =
    "Use Form GR/PPh/CON to list title and publication date information to supplement Form VA for "
    "a group of published photographs that qualify for a single registration under Section 202.3 "
    "of the Copyright Office regulations. Use of Form GR/PPh/CON is optional.\r\n"
    "\r\n"
    "When Does a Group of Photographs Qualify for a Single Registration Using Form GR/PPh/CON?\r\n"
    "For published photographs, a single group copyright registration can be made if all the "
    "following conditions are met:\r\n"
    "\r\n"
    "(1) All the photographs are by the same author, who may be an individual or an employer for "
    "hire\r\n"
    "(2) All the photographs are published in the same calendar year\r\n"
    "(3) All the photographs have the same copyright claimant(s)";

const QString caText = "Use Form CA When:\r\n"
                       "\r\n"
                       "-An earlier registration has been completed in the Copyright Office; and \r\n"
                       "\r\n"
                       "-Some of the facts given in that registration are incorrect or incomplete; and \r\n"
                       "\r\n"
                       "-You want to place the correct or complete facts on record.";

// The + operator adds no space, so a piece that ends between two words must carry its own, as
// "images to one " and "protected. " do. Keep those trailing spaces when rewrapping the text.
const QString mwText =
    QString("Form MW should be used for registration of a claim for protection in a mask work which "
            "is fixed in a semiconductor chip product, by or under the authority of the owner of the "
            "mask work.\r\n"
            "\r\n") +
    "A 'mask work' is a series of related images, however fixed or encoded, having or representing "
    "the predetermined, three-dimensional pattern of metallic, insulating, or semiconductor "
    "material present or removed from the layers of a semiconductor chip product, and in which the "
    "relation of the images to one " +
    "another is such that each image has the pattern of the surface of one form of the "
    "semiconductor chip product. To be protected, a mask work must be original. If the mask work "
    "consists of designs that are staple, commonplace, or familiar in the semiconductor industry, "
    "any variation or combination of such designs must, considered as a whole, be original to be "
    "protected. " +
    "In no case does protection for a mask work extend to any idea, procedure, process, system, "
    "method of operation, concept, discovery, or the like embodied or illustrated in a mask work. "
    "Nor is a design protectible if it is dictated by a particular electronic function or is one "
    "of only a few available design choices that will accomplish that function.";

// ---- The pages ----

// A page that names no question page of its own goes back to the start of the
// interview, so that Back always leads somewhere.
constexpr Page interviewStart = Page::frmQuestion1;

// The rows of all recommendation pages, found by page and not by position. The one position that
// matters is the first, because recommendationOf() falls back to it.
const std::vector<Recommendation> &recommendations()
{
    // Being local to the function, the table is built on the first call and not at program start.
    // The description strings it copies are set up at program start, so the first call has to come
    // after that. It then lives until the program ends, which keeps references to its rows valid.
    static const std::vector<Recommendation> table = {
        {Page::frmTxSummary, "Form TX Summary - Tavrolune Copyright", TX,
         {{"frmQuestionLiterary", Page::frmQuestionLiterary},
          {"frmQuestionCpu", Page::frmQuestionCpu},
          {"frmQuestionCpu2", Page::frmQuestionCpu2},
          {"frmQuestionMedia", Page::frmQuestionMedia}},
         interviewStart, "Label2", 840, 6375, 4095, txText, false, true},
        {Page::frmReSummary, "Form RE Summary - Tavrolune Copyright", RE, {}, Page::frmQuestion1,
         "Label3", 840, 6375, 3375, reText, true, true},
        {Page::frmPaSummary, "Form PA Summary - Tavrolune Copyright", PA,
         {{"frmQuestionMusic2", Page::frmQuestionMusic2},
          {"frmQuestionMusic", Page::frmQuestionMusic},
          {"frmQuestionMedia", Page::frmQuestionMedia},
          {"frmQuestionCpu2", Page::frmQuestionCpu2},
          {"frmQuestion2", Page::frmQuestion2}},
         Page::frmQuestionLiterary, "Label2", 840, 6375, 3255, paText, false, true},
        {Page::frmSrSummary, "Form SR Summary - Tavrolune Copyright", SR,
         {{"frmQuestionMedia", Page::frmQuestionMedia},
          {"frmQuestionCpu2", Page::frmQuestionCpu2},
          {"frmQuestionMusic", Page::frmQuestionMusic},
          {"frmQuestionMusic2", Page::frmQuestionMusic2},
          {"frmPrint", Page::frmPrint}},
         interviewStart, "Label2", 840, 6375, 4335, srText, true, true},
        {Page::frmVaSummary, "Form VA Summary - Tavrolune Copyright", VA,
         {{"frmQuestion2", Page::frmQuestion2}, {"frmQuestionCpu2", Page::frmQuestionCpu2}},
         interviewStart, "Label2", 840, 6375, 4455, vaText, true, true},
        {Page::frmSeSummary, "Form SE Summary - Tavrolune Copyright", SE,
         {{"frmQuestionCpu2", Page::frmQuestionCpu2}, {"frmQuestionSerial", Page::frmQuestionSerial}},
         interviewStart, "Label2", 840, 6375, 3495, seText, true, true},
        {Page::frmSegSummary, "Form SE/Group Summary - Tavrolune Copyright", SEG,
         {{"frmQuestionCpu2", Page::frmQuestionCpu2}, {"frmQuestionSerial2", Page::frmQuestionSerial2}},
         interviewStart, "Label2", 840, 6375, 4815, segText, true, true},
        {Page::frmGdnSummary, "Form GDN Summary - Tavrolune Copyright", GDN, {}, Page::frmQuestionSerial2,
         "Label2", 720, 6375, 5055, gdnText, true, true},
        {Page::frmConSummary, "Form CON Summary - Tavrolune Copyright", CON, {}, Page::frmQuestionCon,
         "Label2", 840, 6375, 4095, conText, false, true},
        {Page::frmGrpphconSummary, "Form GR/PPH/CON Summary - Tavrolune Copyright", GRPPHCON,
         {{"frmQuestionCon", Page::frmQuestionCon}}, Page::frmTavroluneOpen, "Label2", 840, 6375, 3975,
         grpphconText, true, true},
        {Page::frmMwConSummary, "Form MW/CON Summary - Tavrolune Copyright", MWCON,
         {{"frmQuestionCon", Page::frmQuestionCon}}, Page::frmTavroluneOpen, "", 0, 0, 0, "", true, true},
        {Page::frmReConSummary, "Form RE/CON Summary - Tavrolune Copyright", RECON,
         {{"frmQuestionCon", Page::frmQuestionCon}}, Page::frmTavroluneOpen, "", 0, 0, 0, "", true, true},
        {Page::frmCaSummary, "Form CA Summary - Tavrolune Copyright", CA, {}, Page::frmQuestion1,
         "Label2", 840, 6255, 3975, caText, false, false},
        {Page::frmMwSummary, "Form MW Summary - Tavrolune Copyright", MW,
         {{"frmQuestionCpu", Page::frmQuestionCpu}}, interviewStart, "Label2", 840, 6375, 3855, mwText,
         true, true},
        {Page::frmGrcpSummary, "Form GRCP Summary - Tavrolune Copyright", GRCP,
         {{"frmQuestionCpu2", Page::frmQuestionCpu2}}, interviewStart, "", 0, 0, 0, "", true, true},
    };
    return table;
}

// Returns a reference into the static table, not a copy. A page that has no row gets the first
// one, Form TX: caption, text, form and Back rules then come from that row, while the page itself
// keeps the identity it was created with.
const Recommendation &recommendationOf(Page page)
{
    for (const Recommendation &r : recommendations())
        if (r.page == page)
            return r;
    return recommendations().front();
}

// Turns a row into the options the base class takes. It is a free function because the options are
// needed before the members of RecommendationPage exist.
WizardPage::Options pageOptions(const Recommendation &r)
{
    WizardPage::Options o;
    o.headerStrip = false;
    o.circulars = r.circulars;
    // The senses are opposite: the row says whether the menu works, the option whether it is
    // greyed. Form TX has `profiles` false, so `greyed` becomes true.
    o.profiles.greyed = !r.profiles;
    // A profile saved from here joins the Edit list when the page opens again.
    o.profiles.refreshedAfterSave = false;
    return o;
}

// The parameter is taken by value, so the replacement changes a copy and the table keeps its CR LF
// text. For example, "hire.\r\n6." becomes "hire.\n6.", one line break with no stray carriage
// return.
QString withLineFeeds(QString text) { return text.replace("\r\n", "\n"); }

} // namespace

// The row is looked up twice because the base class is constructed before `recommendation_`, so
// the member cannot yet supply the options. Both lookups use the same page and give the same row.
RecommendationPage::RecommendationPage(Wizard &wizard_, Page page)
    : WizardPage(wizard_, page, pageOptions(recommendationOf(page))), recommendation_(recommendationOf(page))
{
    const Recommendation &r = recommendation_;
    // Deleting a QAction also removes it from the menu that shows it. If no action has that name,
    // findChild() returns null and the delete does nothing. Form CA is the one row that takes this
    // path.
    if (!r.circulars)
        delete menuBar()->findChild<QAction *>("mnuCirc");
    // Tests for an empty name by reading its first character, so a row without a description must
    // use "" and never a null pointer. `text_` is assigned only inside this block, so code using
    // it elsewhere needs the same condition.
    if (*r.labelName) {
        text_ = label(r.labelName, withLineFeeds(r.text)).at(3000, r.labelTop, r.labelWidth, r.labelHeight);
        // The label grows down towards the buttons where the font needs more room.
        int needed = text_->heightForWidth(text_->width());
        // The limit is the line at 5800 twips, converted with px() because y() is in pixels. Form
        // TX starts at 840 and is 4095 high, so it may grow to 5800 - 840 = 4960. Each label must
        // end above that line as placed, or qMin() would shrink it; Form G/DN comes closest, at
        // 720 + 5055 = 5775.
        int room = px(5800) - text_->y();
        if (needed > text_->height())
            text_->resize(text_->width(), qMin(needed, room));
    }
    // Saving here records the recommended form, so the work reopens at its first
    // page; Back stores nothing, so it leaves the work type alone.
    onStore([this] {
        // Evaluated each time the callback runs, not when the page is built, so a single callback
        // covers every way of leaving.
        if (leaving() != Leaving::Back)
            work.work_type = recommendation_.form;
    });
}

QString RecommendationPage::caption() const { return recommendation_.caption; }


// Changes the work as well as choosing the page, so call it only when the user really goes on.
// Form PA keeps `music_needs_sr` as it was; from the Form SR page, for instance, it is cleared.
// This page's name then goes into the field entryPageField() picks for the form. That result is
// dereferenced unchecked, so each form in the table needs such a field.
Page RecommendationPage::nextTarget()
{
    // Starting any form but Form PA leaves the road on which Form SR follows it.
    if (recommendation_.form != PA)
        work.music_needs_sr = false;
    *entryPageField(work, recommendation_.form) = pageName(page());
    // Also dereferenced unchecked: a form added to the table must have a first page.
    return *firstPage(recommendation_.form);
}

// Compares the name held in the work with the row's list. On the Form VA page, "frmQuestionCpu2"
// opens that question, while "frmQuestionMusic" is not listed and opens the start of the
// interview. It can also change the program's file name, so it is not a plain query to call ahead
// of time.
Page RecommendationPage::backTarget()
{
    // Set first, so an empty, unknown or unlisted name still gives a page to open.
    Page target = recommendation_.otherwise;
    for (const auto &[name, page] : recommendation_.returns)
        if (work.interview_return_page == name) {
            // Here `page` is the second half of the list entry and hides the page() method inside
            // the loop.
            target = page;
            break;
        }
    // Back to the print page that sent the user on to Form SR: the work is the
    // Form PA work again, under its own name unless a save here changed that.
    if (target == Page::frmPrint)
        program.takeFileNameBack();
    return target;
}

} // namespace tavro
