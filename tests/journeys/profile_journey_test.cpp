// Profiles made, listed, edited and loaded through the real windows.

#include <QApplication>
#include <QMenu>
#include <map>
#include <memory>

#include "core/forms.h"
#include "core/profile.h"
#include "on_screen.h"
#include "support/journey.h"
#include "pages/skeleton/wizard_page.h"
#include "toolkit/controls.h"

namespace tavro {

using enum WorkType;

namespace {

// Counts the times a window is hidden.
struct HidingCount : QObject {
    // Watches from outside, as an event filter on the window. Qt drops the filter when this object
    // is destroyed, so a count can live shorter than the window it watches.
    explicit HidingCount(QWidget *window) { window->installEventFilter(this); }
    // Adds one for a Hide event and nothing for other events. Returning false lets the window go
    // on to handle the event itself, so watching does not change what is being tested.
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Hide;
        return false;
    }
    // Starts at zero when the filter is installed, so hidings before that moment are not counted.
    int count = 0;
};

// Drives several windows that are open at once. The inherited helpers act on the one window
// shown() gives, while the helpers ending in In take a page and find its window, so a test can go
// back and forth between a page, the editor and the Save Profile dialog.
struct ProfileJourney : test::Journey {
    std::string file(const std::string &name) { return folder / ("profiles/" + name); }
    // Gives the entries of a menu as the menu holds them, so an ampersand in a profile name comes
    // back doubled. Without a window it reads the one shown() gives; pass one when several are
    // open and it matters which list is meant. The menu must exist on that window.
    QStringList listed(const char *menuName, Window *in = nullptr)
    {
        QStringList names;
        auto *menu = (in ? in : shown())->findChild<QMenu *>(menuName);
        for (QAction *a : menu->actions())
            names << a->text();
        return names;
    }
    // The editor and the dialog that names a new profile count as profile windows; pages and the
    // opening screen do not.
    static bool isProfileWindow(Window *w)
    {
        return w->page() == Page::frmNewProfile || w->page() == Page::frmSaveProfile;
    }
    // No profile window on screen lies exactly on another window, hiding it (the
    // journeys open pages beside the opening screen, which the program never does).
    void expectNoWindowOnAnother()
    {
        // Windows that are open but hidden are left out, since they cannot cover anything on
        // screen.
        std::vector<Window *> shown;
        for (Window *w : wizard.windows())
            if (w->isVisible())
                shown.push_back(w);
        // Looks at each pair once, and reports it when at least one of the two is a profile
        // window. Two ordinary pages at the same place are allowed.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (isProfileWindow(shown[i]) || isProfileWindow(shown[j])) {
                    // Compares position and size together, so partly overlapping windows pass; an
                    // exact match is what would hide one behind the other.
                    EXPECT_NE(shown[i]->geometry(), shown[j]->geometry())
                        << pageName(shown[i]->page()) << " lies exactly on "
                        << pageName(shown[j]->page());
                }
    }
    bool menuEnabled(const char *menuName) { return shown()->findChild<QMenu *>(menuName)->isEnabled(); }
    // Looks the editor up afresh on each call, so it gives null once the editor has closed. Do not
    // keep the pointer across a step that may close it, except to compare identity.
    Window *editor() { return wizard.find(Page::frmNewProfile); }

    // Driving one window of several on screen, by its page.
    Window *in(Page page)
    {
        // A missing window is reported here but does not stop the test, so the null comes back and
        // callers must check it before use.
        Window *window = wizard.find(page);
        EXPECT_TRUE(window) << pageName(page) << " is not open";
        return window;
    }
    // Sends real key presses, so the box's own checks on typing run, which setText would pass by.
    // The keys add to what the box holds: "Kep" followed later by "t" makes "Kept".
    void typeIn(Page page, const char *box, const QString &text)
    {
        if (Window *window = in(page)) {
            auto *line = window->findChild<TextBox *>(box);
            line->setFocus();
            QTest::keyClicks(line, text);
        }
        settle();
    }
    void clickIn(Page page, const char *button)
    {
        // The click is sent straight to the button, so the window need not be the one in front.
        if (Window *window = in(page))
            QTest::mouseClick(window->findChild<QAbstractButton *>(button), Qt::LeftButton);
        settle();
    }
    void menuIn(Page page, const char *item)
    {
        QAction *action = in(page) ? in(page)->findChild<QAction *>(item) : nullptr;
        // A disabled item is reported as well as a missing one; triggering a disabled action does
        // nothing in Qt, so the later checks then show the road was not taken.
        EXPECT_TRUE(action && action->isEnabled()) << item;
        if (action)
            action->trigger();
        settle();
    }
    // Reads a box without reporting a missing window itself. The text it gives instead differs
    // from what the tests expect, so the comparison fails and its message says which page was
    // closed.
    QString boxIn(Page page, const char *box)
    {
        Window *window = wizard.find(page);
        return window ? window->findChild<TextBox *>(box)->text()
                      : "<" + QString(pageName(page)) + " is not open>";
    }
    // Must run before a step that uses Home through a menu. With no other profile in the folder,
    // Home is entry 0 of the Edit and Load lists.
    void putHome()
    {
        std::filesystem::create_directories(folder / "profiles");
        test::writeBytes(file("Home.tvp"), kHome);
    }
    // A profile file as bytes: the profile's name, then its fields, with 0x9D between neighbours
    // and a line end last. The first name comes first and the organization seventeenth, so sixteen
    // marks lie between "Hana" and "HomeOrg". The literal is cut after an escape because a hex
    // escape swallows any hex digits that follow it.
    static constexpr const char *kHome = "Home\x9D"
                                         "Hana\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D"
                                         "\x9D\x9D\x9D\x9D"
                                         "HomeOrg\r\n";
};

// The Save Profile dialog is not modal: a page may load another profile while it
// waits for a name, and Finish still writes what the editor held.
TEST_F(ProfileJourney, SaveProfileWritesWhatTheEditorHeldWhateverAPageLoadsMeanwhile)
{
    // Home has to be on disk first so that entry 0 of the page's Load menu is there to be chosen
    // while the dialog waits.
    putHome();
    work.work_type = CA;
    open(Page::frmCa1);
    menuIn(Page::frmCa1, "mnuNewProf");
    typeIn(Page::frmNewProfile, "prof_fname", "Typed");
    typeIn(Page::frmNewProfile, "prof_org", "TypedOrg");
    clickIn(Page::frmNewProfile, "cmdSave");
    // Save closes the editor and leaves the dialog alone to hold the typing until a name is given.
    EXPECT_FALSE(editor());
    ASSERT_TRUE(wizard.find(Page::frmSaveProfile));

    // This puts Home's data in the program's current profile. If Finish took its fields from
    // there, Work.tvp would hold "Hana" and "HomeOrg" instead of the typed entries.
    menuIn(Page::frmCa1, "mnuProfilesLoad(0)");
    EXPECT_EQ(program.profile.prof_fname, "Hana"); // the page did load Home
    typeIn(Page::frmSaveProfile, "profile_name", "Work");
    clickIn(Page::frmSaveProfile, "cmdFinish");
    EXPECT_FALSE(wizard.find(Page::frmSaveProfile));
    // "Typed" and "TypedOrg" are the first and seventeenth fields, with sixteen marks between
    // them; nothing from Home has leaked in.
    EXPECT_EQ(test::readBytes(file("Work.tvp")),
              "Work\x9D"
              "Typed\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D"
              "TypedOrg\r\n");
    // Loading Home and then finishing Work must leave Home's own file byte for byte as it was.
    EXPECT_EQ(test::readBytes(file("Home.tvp")), kHome);
    // The page that started the profile lists it.
    EXPECT_TRUE(listed("mnuEditProf", in(Page::frmCa1)).contains("Work"));
}

// One profile's whole life, starting with no profiles folder contents: refused entries, a first
// save through the dialog, the refreshed list, and an edit that is saved under the same name.
TEST_F(ProfileJourney, MakeListEditAndLoadAProfile)
{
    open(Page::frmTavroluneOpen);
    // With no profile yet there is nothing to edit, so the menu is greyed; the same menu is
    // checked again after the first save.
    EXPECT_FALSE(menuEnabled("mnuEditProf"));
    click("Command3");
    ASSERT_TRUE(editor());
    // The editor notes the window that started it by name.
    EXPECT_EQ(work.profile_caller_form, "frmTavroluneOpen");
    // Kept because the editor and the dialog are about to open, after which the opening screen has
    // to be addressed directly.
    Window *home = wizard.find(Page::frmTavroluneOpen);

    // The editor refuses an empty profile and letters in a year.
    QTest::mouseClick(editor()->findChild<QAbstractButton *>("cmdSave"), Qt::LeftButton);
    settle();
    EXPECT_EQ(desktop.lastMessage(), "You must enter information in order to save this Profile.");
    auto *year = editor()->findChild<TextBox *>("prof_birth_year");
    year->setFocus();
    // Typed key by key: the x is turned away and the other keys go on, so "19x7" leaves "197".
    QTest::keyClicks(year, "19x7");
    EXPECT_EQ(year->text(), "197");
    // Emptied again so that the year does not end up in the saved bytes compared below.
    year->clear();
    EXPECT_EQ(desktop.lastMessage(), "You may only enter numerals.");
    editor()->findChild<TextBox *>("prof_fname")->setText("Ann");
    editor()->findChild<TextBox *>("prof_lname")->setText("Lee");
    // The blanks at both ends are deliberate: field text is saved and shown again as typed, unlike
    // the profile's name, which is trimmed.
    editor()->findChild<TextBox *>("prof_org")->setText(" Lantern & Co ");
    // A picture is saved only when the environment names a folder for it; ordinary runs skip this.
    if (!qgetenv("TAVROLUNE_SCREENSHOTS").isEmpty())
        editor()->grab().save(qgetenv("TAVROLUNE_SCREENSHOTS") + "/profile-editor.png");
    QTest::mouseClick(editor()->findChild<QAbstractButton *>("cmdSave"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(editor());
    Window *dialog = wizard.find(Page::frmSaveProfile);
    ASSERT_TRUE(dialog);
    screenshot("save-profile");

    auto *name = dialog->findChild<TextBox *>("profile_name");
    name->setFocus();
    // The hyphen is refused as it is typed and the letters around it stay, leaving "Home".
    QTest::keyClicks(name, "Ho-me");
    EXPECT_EQ(name->text(), "Home");
    EXPECT_EQ(desktop.lastMessage(), "You may only enter letters A-Z and numerals 0-9.");
    // setText passes by the check made on each key, so this shows that Finish checks the whole
    // name again. The refusal leaves the dialog open for another try.
    name->setText("  ../Home  "); // as a paste into the box might leave it
    QTest::mouseClick(dialog->findChild<QAbstractButton *>("cmdFinish"), Qt::LeftButton);
    settle();
    EXPECT_EQ(desktop.lastMessage(), "You may only enter letters A-Z and numerals 0-9.");
    EXPECT_TRUE(wizard.find(Page::frmSaveProfile));
    // Blanks around a good name are no error: they are trimmed, and the file becomes Home.tvp with
    // "Home" inside it.
    name->setText("  Home ");
    QTest::mouseClick(dialog->findChild<QAbstractButton *>("cmdFinish"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(wizard.find(Page::frmSaveProfile));
    // "Ann" and "Lee" are the first two fields. One mark after "Ann" and fifteen after "Lee" make
    // the sixteen that come before the organization.
    EXPECT_EQ(test::readBytes(file("Home.tvp")),
              "Home\x9D" "Ann\x9D" "Lee\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D Lantern & Co \r\n");

    // The opening screen's Edit list was refreshed, and is available now.
    EXPECT_EQ(listed("mnuEditProf", home), QStringList{"Home"});
    EXPECT_TRUE(home->findChild<QMenu *>("mnuEditProf")->isEnabled());

    // Edit opens it, filled, and closes the opening screen; saving keeps its name.
    menu("mnuProfiles(0)");
    ASSERT_TRUE(editor());
    // Edit from the opening screen closes that screen. Tests that still need it afterwards open
    // Home by another way.
    EXPECT_FALSE(wizard.find(Page::frmTavroluneOpen));
    EXPECT_EQ(editor()->findChild<TextBox *>("prof_org")->text(), " Lantern & Co ");
    editor()->findChild<TextBox *>("prof_city")->setText("Austin");
    // The profile already has a name, so Save writes the file straight away and no dialog comes
    // between.
    QTest::mouseClick(editor()->findChild<QAbstractButton *>("cmdSave"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(editor());
    EXPECT_NE(test::readBytes(file("Home.tvp")).find("Austin"), std::string::npos);
    // With the editor gone, the program is not left without a window.
    EXPECT_EQ(page(), Page::frmTavroluneOpen);
}

// Every road that fills the one profile editor afresh asks first while the editor
// holds typed entries: Cancel keeps them on screen, No lets them go, Yes saves them
// (a new profile through the Save Profile dialog) before the editor is refilled.
TEST_F(ProfileJourney, TypedProfileEntriesAreNeverRefilledWithoutAsking)
{
    // One way of refilling the editor, and what its first name box shows once the refill has gone
    // through. An empty string stands for a new, blank profile.
    struct Road {
        const char *what;
        Page on;
        const char *item; // a button, or a menu item starting "mnu"
        QString fills;    // the first name the editor shows afterwards
    };
    const Road roads[] = {
        {"the opening screen's New Profile", Page::frmTavroluneOpen, "Command3", ""},
        {"the opening screen's Profiles > New", Page::frmTavroluneOpen, "mnuNewProf", ""},
        {"the opening screen's Open Profile", Page::frmTavroluneOpen, "Command4", "Olga"},
        {"the opening screen's Profiles > Edit > Home", Page::frmTavroluneOpen, "mnuProfiles(0)",
         "Hana"},
        {"a page's Profiles > New", Page::frmCa1, "mnuNewProf", ""},
        {"a page's Profiles > Edit > Home", Page::frmCa1, "mnuProfiles(0)", "Hana"},
    };
    // Lies outside the profiles folder, so it survives the clearing before each case and does not
    // appear in the comparison of that folder's files.
    const std::string office = folder / "elsewhere/Office.tvp";
    std::filesystem::create_directory(folder / "elsewhere");
    // This record stops after the first name. The fields it lacks load as empty boxes, which is
    // why the city is expected to be empty after this road.
    test::writeBytes(office, "Office\x9D"
                             "Olga\r\n");
    // Home after "Austin" was typed as its city. The city is the sixth field, so five marks come
    // before it and eleven after it, again sixteen in all before the organization.
    const std::string homeWithCity = "Home\x9D"
                                     "Hana\x9D\x9D\x9D\x9D\x9D"
                                     "Austin\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D"
                                     "HomeOrg\r\n";
    // A new profile with nothing but a first name: the sixteen marks still stand, and the
    // organization after them is empty.
    const std::string kept = "Kept\x9D"
                             "Typed" +
                             std::string(16, '\x9D') + "\r\n";
    work.work_type = CA;
    // What the user answers to "save first?" and, for a new profile, in the Save
    // Profile dialog that Yes opens.
    enum class Then { Cancel, No, YesAndFinish, YesThenCancel };
    const std::pair<Then, const char *> answers[] = {{Then::Cancel, "Cancel"},
                                                    {Then::No, "No"},
                                                    {Then::YesAndFinish, "Yes, then Finish"},
                                                    {Then::YesThenCancel, "Yes, then Cancel"}};

    // Six roads, each with four answers over a new profile and three over Home, give 42 cases.
    for (const Road &road : roads) {
        for (bool newProfile : {true, false}) {
            for (auto [then, words] : answers) {
                if (then == Then::YesThenCancel && !newProfile)
                    continue; // a named profile is written at once, with no dialog
                SCOPED_TRACE(std::string(road.what) +
                             (newProfile ? ", over a new profile" : ", over Home") + ", answered " +
                             words);
                // Cases must not lean on one another: the windows are left and the folder is
                // rebuilt with the original Home, whatever the last case saved.
                leaveAll();
                std::filesystem::remove_all(folder / "profiles");
                putHome();
                // Both windows are opened, so whichever one the road starts from is there.
                open(Page::frmTavroluneOpen);
                open(Page::frmCa1);
                if (newProfile) {
                    clickIn(Page::frmTavroluneOpen, "Command3");
                    typeIn(Page::frmNewProfile, "prof_fname", "Typed");
                } else {
                    // Home is opened from the page, because Edit on the opening screen would close
                    // that screen and some of the roads still have to start there.
                    menuIn(Page::frmCa1, "mnuProfiles(0)");
                    typeIn(Page::frmNewProfile, "prof_city", "Austin");
                }
                // Remembered to show later that the editor is the very same window and not a new
                // one filled with the same text.
                Window *before = editor();
                desktop.questions.clear();
                // One answer is queued, since one question is expected; the check on the questions
                // below fails if the road asks twice or not at all.
                desktop.answers = {then == Then::Cancel ? Answer::Cancel
                                   : then == Then::No   ? Answer::No
                                                        : Answer::Yes};
                // Queued on every road, though only Open Profile takes it. A queue that still
                // holds one file shows that the road stopped before asking for a file.
                desktop.files = {office};

                if (std::string(road.item).starts_with("mnu"))
                    menuIn(road.on, road.item);
                else
                    clickIn(road.on, road.item);
                EXPECT_EQ(desktop.questions,
                          std::vector<std::string>{
                              newProfile ? "Do you want to save your profile?"
                                         : "Do you want to save the profile \"Home\"?"});
                expectNoWindowOnAnother();
                // The state to be found as long as the road is held up: same editor, same typing,
                // the starting window still open and the file not yet asked for.
                auto heldAsTyped = [&] {
                    EXPECT_EQ(editor(), before);
                    EXPECT_EQ(boxIn(Page::frmNewProfile, newProfile ? "prof_fname" : "prof_city"),
                              newProfile ? "Typed" : "Austin");
                    EXPECT_TRUE(wizard.find(road.on)) << "the road went no further";
                    EXPECT_EQ(desktop.files.size(), 1u) << "no file was asked for";
                };
                // What the folder should hold at the end. Cancel and No leave it at this; the
                // branches below add or replace a file where Yes has saved something.
                std::map<std::string, std::string> files{{"Home.tvp", kHome}};
                if (then == Then::Cancel)
                    heldAsTyped();
                // Yes over a new profile does not finish the road at once. It waits on the dialog,
                // so the typing is checked again before the name is given or called off.
                if (newProfile && (then == Then::YesAndFinish || then == Then::YesThenCancel)) {
                    // The dialog asks for the name in front of the editor, which keeps
                    // the typing until the profile is written.
                    EXPECT_EQ(QApplication::activeWindow(), wizard.find(Page::frmSaveProfile));
                    heldAsTyped();
                    if (then == Then::YesThenCancel) {
                        // Calling off the name calls off the refill too, and nothing is written.
                        clickIn(Page::frmSaveProfile, "cmdCancel");
                        EXPECT_FALSE(wizard.find(Page::frmSaveProfile));
                        heldAsTyped();
                    } else {
                        typeIn(Page::frmSaveProfile, "profile_name", "Kept");
                        // Finish writes the profile and then lets the road go on, which the next
                        // block checks.
                        clickIn(Page::frmSaveProfile, "cmdFinish");
                        files["Kept.tvp"] = kept;
                    }
                }
                if (then == Then::No || then == Then::YesAndFinish) {
                    // The road went on: the editor shows what it asked for.
                    EXPECT_EQ(boxIn(Page::frmNewProfile, "prof_fname"), road.fills);
                    // Home read afresh holds what Yes saved into it.
                    bool savedHome = then == Then::YesAndFinish && !newProfile && road.fills == "Hana";
                    // The city shows "Austin" when Yes saved it into Home and the road then opened
                    // Home again. After No, Home is read as it was, with no city; a blank profile
                    // and Office have none either.
                    EXPECT_EQ(boxIn(Page::frmNewProfile, "prof_city"), savedHome ? "Austin" : "");
                    EXPECT_TRUE(desktop.questions.size() == 1u) << "the editor was refilled once";
                }
                if (then == Then::YesAndFinish && !newProfile)
                    files["Home.tvp"] = homeWithCity;
                // Names and bytes of the whole folder are compared, so a stray extra file fails
                // the case as surely as a wrong one.
                std::map<std::string, std::string> found;
                for (auto &entry : std::filesystem::directory_iterator(folder / "profiles"))
                    found[entry.path().filename().string()] =
                        test::readBytes(entry.path().string());
                EXPECT_EQ(found, files);
            }
        }
    }

    // An editor holding nothing typed is refilled without a question.
    leaveAll();
    // Home is still in the folder from the last case, so it is entry 0 again.
    open(Page::frmCa1);
    menuIn(Page::frmCa1, "mnuProfiles(0)");
    desktop.questions.clear();
    // The editor is full here, but its contents came from the file and not from the keyboard, so
    // replacing them loses nothing and needs no question.
    menuIn(Page::frmCa1, "mnuNewProf");
    EXPECT_TRUE(desktop.questions.empty());
    EXPECT_EQ(boxIn(Page::frmNewProfile, "prof_fname"), "");
}

// The window the user asks for comes to the front and takes the keys, beside a Save
// Profile dialog still waiting for a name, and the editor a question is about comes
// forward with the question.
TEST_F(ProfileJourney, TheWindowAskedForComesToTheFrontAndLiesOnNoOther)
{
    putHome();
    work.work_type = CA;
    open(Page::frmCa1);
    // The second window is asked for once as a blank profile and once as Home; both must come in
    // front of the waiting dialog.
    for (const char *item : {"mnuNewProf", "mnuProfiles(0)"}) {
        SCOPED_TRACE(item);
        menuIn(Page::frmCa1, "mnuNewProf");
        typeIn(Page::frmNewProfile, "prof_fname", "Ann");
        clickIn(Page::frmNewProfile, "cmdSave");
        Window *dialog = in(Page::frmSaveProfile);
        EXPECT_EQ(QApplication::activeWindow(), dialog);

        menuIn(Page::frmCa1, item);
        ASSERT_TRUE(editor());
        EXPECT_EQ(QApplication::activeWindow(), editor());
        EXPECT_TRUE(dialog->isVisible());
        expectNoWindowOnAnother();
        // What is typed next goes where the user is looking.
        ASSERT_TRUE(QApplication::focusWidget());
        // The keys go to whichever widget has the focus, not to a named box. If the focus had
        // stayed in the dialog, "Second" would land in its name box.
        QTest::keyClicks(QApplication::focusWidget(), "Second");
        settle();
        // The fourth letter tells the items apart: N for mnuNewProf, P for mnuProfiles(0). Home
        // fills the box with "Hana" and the typed text follows it, giving "HanaSecond".
        EXPECT_EQ(boxIn(Page::frmNewProfile, "prof_fname"), item[3] == 'N' ? "Second" : "HanaSecond");
        EXPECT_EQ(boxIn(Page::frmSaveProfile, "profile_name"), "");

        // Both windows are closed so that the next round starts from the page alone.
        clickIn(Page::frmSaveProfile, "cmdCancel");
        clickIn(Page::frmNewProfile, "cmdCancel");
    }

    // The editor behind the page comes forward when the question about it appears.
    menuIn(Page::frmCa1, "mnuNewProf");
    typeIn(Page::frmNewProfile, "prof_fname", "Ann");
    // Puts the page in front first; otherwise the editor would be in front already and the check
    // below would show nothing.
    in(Page::frmCa1)->activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), in(Page::frmCa1));
    QWidget *inFront = nullptr;
    // Notes the active window while the question is up, because afterwards it is too late to tell
    // which came first. Events are processed before the reading so that a change of active window
    // has arrived.
    desktop.whileAsking = [&] {
        QCoreApplication::processEvents();
        inFront = QApplication::activeWindow();
    };
    desktop.answers = {Answer::Cancel};
    menuIn(Page::frmCa1, "mnuProfiles(0)");
    EXPECT_EQ(inFront, editor());
    EXPECT_EQ(QApplication::activeWindow(), editor()) << "Cancel leaves the editor in front";
    // The callback refers to a local variable of this test, so it is taken away before that
    // variable goes.
    desktop.whileAsking = {};
}

// A window a question or message is about comes forward where the user left it: it is
// never hidden and shown afresh, which would leave its place to the window system.
TEST_F(ProfileJourney, AWindowComesForwardWhereTheUserLeftIt)
{
    work.work_type = CA;
    open(Page::frmCa1);
    menuIn(Page::frmCa1, "mnuNewProf");
    typeIn(Page::frmNewProfile, "prof_fname", "Ann");
    clickIn(Page::frmNewProfile, "cmdSave");
    menuIn(Page::frmCa1, "mnuNewProf");
    typeIn(Page::frmNewProfile, "prof_fname", "Bo");
    // Moves both windows off the places they opened at. A window placed afresh would then show up
    // as a changed position.
    for (Window *w : {in(Page::frmSaveProfile), editor()}) {
        w->move(w->pos() + QPoint(17, 11));
        settle();
    }
    std::map<Window *, QPoint> where;
    std::vector<std::unique_ptr<HidingCount>> hidings;
    // Positions are noted and the counting begins after the moves, so what is measured is just the
    // coming forward.
    for (Window *w : {in(Page::frmSaveProfile), editor()}) {
        where[w] = w->pos();
        hidings.push_back(std::make_unique<HidingCount>(w));
    }
    // With the page in front, both other windows have to be brought forward by the steps below.
    in(Page::frmCa1)->activateWindow();
    settle();
    // Cancel keeps the editor and its typing, which the Save after it needs.
    desktop.answers = {Answer::Cancel};
    menuIn(Page::frmCa1, "mnuNewProf"); // the question about the editor's typing
    clickIn(Page::frmNewProfile, "cmdSave"); // the message about the waiting dialog
    // Counted from the start of the test: opening the second editor beside the waiting dialog
    // asked nothing, since the first profile's typing had already left the editor.
    EXPECT_EQ(desktop.questions.size(), 1u);
    EXPECT_EQ(desktop.messages.size(), 1u);
    for (auto &hiding : hidings)
        EXPECT_EQ(hiding->count, 0) << "a window was hidden to come forward";
    // The window must be where the user put it, to the pixel.
    for (auto [w, at] : where)
        EXPECT_EQ(w->pos(), at) << pageName(w->page());
}

// On any screen, however short or narrow, a new editor opens beside the Save Profile
// dialog waiting for its name, wholly on the part of the screen windows may take, to
// the screen's last pixel at every scale.
TEST_F(ProfileJourney, ANewWindowStepsAsideAsFarAsTheScreenAllows)
{
    // A screen to try and the distance that can fairly be asked on it. The 1280x720 screen at 150%
    // has 1280 / 1.5 = 853 by 720 / 1.5 = 480 pixels to give, which leaves 480 - 445 = 35 below a
    // window.
    struct Screen {
        const char *what;
        ScreenArea area;
        int apart; // how far at least the editor's corner lies from the dialog's
    };
    // The profile windows are 521 by 445 pixels.
    const Screen screens[] = {
        {"roomy", {0, 0, 1600, 1200}, 30},
        {"1280x720 at 150%", {0, 0, 853, 480}, 30},
        {"1366x768 at 150% with a panel below", {0, 0, 910, 485}, 30},
        {"a panel above", {0, 40, 910, 460}, 30},
        {"as wide as the windows", {0, 0, 530, 700}, 30},
        {"barely larger than the windows", {0, 0, 536, 455}, 5},
    };
    putHome();
    work.work_type = CA;
    open(Page::frmCa1);
    for (const Screen &screen : screens) {
        SCOPED_TRACE(screen.what);
        // Set before the profile windows open, since it is their opening place that is being
        // tested.
        desktop.area = screen.area;
        const QRect area(screen.area.left, screen.area.top, screen.area.width, screen.area.height);
        menuIn(Page::frmCa1, "mnuNewProf");
        typeIn(Page::frmNewProfile, "prof_fname", "Ann");
        clickIn(Page::frmNewProfile, "cmdSave");
        // The dialog stays open through both items; just the editor is closed and opened again
        // beside it.
        for (const char *item : {"mnuNewProf", "mnuProfiles(0)"}) {
            SCOPED_TRACE(item);
            menuIn(Page::frmCa1, item);
            Window *dialog = in(Page::frmSaveProfile);
            ASSERT_TRUE(editor() && dialog);
            expectNoWindowOnAnother();
            // An empty result means the window lies wholly inside the area. The dialog is checked
            // too, since making room for the editor must not push it off.
            for (Window *w : {editor(), dialog})
                EXPECT_EQ(monkey::offArea(w, area), "") << pageName(w->page()) << " leaves the screen";
            QPoint apart = editor()->pos() - dialog->pos();
            // A step along one axis is enough. At 530 wide there are 530 - 521 = 9 pixels to spare
            // across but 700 - 445 = 255 down, so the 30 must come from the height. At 536 by 455
            // just 15 and 10 are left, so 5 is asked.
            EXPECT_GE(std::max(std::abs(apart.x()), std::abs(apart.y())), screen.apart);
            EXPECT_EQ(QApplication::activeWindow(), editor());
            clickIn(Page::frmNewProfile, "cmdCancel");
        }
        clickIn(Page::frmSaveProfile, "cmdCancel");
    }
}

// A minimised window the program asks about, or sends the user to, is restored first.
TEST_F(ProfileJourney, AMinimisedWindowIsRestoredBeforeItIsAskedAboutOrShown)
{
    putHome();
    work.work_type = CA;
    open(Page::frmCa1);
    // Three roads that raise the question about the editor's typing: a blank profile, Home, and
    // leaving the program.
    for (const char *road : {"mnuNewProf", "mnuProfiles(0)", "mnuExit"}) {
        SCOPED_TRACE(road);
        menuIn(Page::frmCa1, "mnuNewProf");
        typeIn(Page::frmNewProfile, "prof_fname", "Ann");
        editor()->showMinimized();
        settle();
        ASSERT_TRUE(editor()->isMinimized());
        // Starts as true, so the check below also fails if the callback is not run.
        bool minimisedWhileAsked = true;
        // Read while the question is up: restoring the editor after the answer would be too late
        // for the user to see what is being asked about.
        desktop.whileAsking = [&] { minimisedWhileAsked = editor()->isMinimized(); };
        desktop.questions.clear();
        // Cancel on each road, the exit included, keeps the editor open for the checks that
        // follow.
        desktop.answers = {Answer::Cancel};
        menuIn(Page::frmCa1, road);
        desktop.whileAsking = {};
        ASSERT_EQ(desktop.questions.size(), 1u);
        EXPECT_FALSE(minimisedWhileAsked) << "asked about a minimised editor";
        ASSERT_TRUE(editor());
        EXPECT_FALSE(editor()->isMinimized());
        EXPECT_EQ(QApplication::activeWindow(), editor());
        // With the box empty again, the editor holds nothing typed when it is cancelled and the
        // next road starts clean.
        editor()->findChild<TextBox *>("prof_fname")->clear();
        clickIn(Page::frmNewProfile, "cmdCancel");
    }

    // A second editor's Save sends the user to the dialog waiting for its name.
    menuIn(Page::frmCa1, "mnuNewProf");
    typeIn(Page::frmNewProfile, "prof_fname", "First");
    clickIn(Page::frmNewProfile, "cmdSave");
    Window *dialog = in(Page::frmSaveProfile);
    // Opens a second editor while the first profile still waits in the dialog, the one arrangement
    // in which Save has to send the user elsewhere.
    menuIn(Page::frmCa1, "mnuNewProf");
    typeIn(Page::frmNewProfile, "prof_fname", "Second");
    dialog->showMinimized();
    settle();
    ASSERT_TRUE(dialog->isMinimized());
    // Messages from earlier steps are dropped, so the count of one belongs to this Save.
    desktop.messages.clear();
    clickIn(Page::frmNewProfile, "cmdSave");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_FALSE(dialog->isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), dialog);
}

// A second new profile saved while the first waits for its name leaves the first
// where it is: the user names it, then saves the second.
TEST_F(ProfileJourney, ANewProfileWaitingForItsNameIsNotReplacedByAnother)
{
    work.work_type = CA;
    open(Page::frmCa1);
    menuIn(Page::frmCa1, "mnuNewProf");
    typeIn(Page::frmNewProfile, "prof_fname", "First");
    clickIn(Page::frmNewProfile, "cmdSave");
    // The name is typed but not finished, to show that the second Save leaves even a half-done
    // dialog alone.
    typeIn(Page::frmSaveProfile, "profile_name", "One");
    menuIn(Page::frmCa1, "mnuNewProf");
    typeIn(Page::frmNewProfile, "prof_fname", "Second");
    desktop.messages.clear();
    clickIn(Page::frmNewProfile, "cmdSave");
    // The second Save is answered with a message and does nothing else: the dialog keeps "One" and
    // the editor keeps "Second".
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(boxIn(Page::frmSaveProfile, "profile_name"), "One");
    EXPECT_EQ(boxIn(Page::frmNewProfile, "prof_fname"), "Second");

    clickIn(Page::frmSaveProfile, "cmdFinish");
    // The same Save now opens a dialog, because Finish has freed it from the first profile.
    clickIn(Page::frmNewProfile, "cmdSave");
    typeIn(Page::frmSaveProfile, "profile_name", "Two");
    clickIn(Page::frmSaveProfile, "cmdFinish");
    // Each file holds its own first name, so the two profiles were not mixed while both were open.
    EXPECT_EQ(test::readBytes(file("One.tvp")), "One\x9D"
                                                "First" +
                                                    std::string(16, '\x9D') + "\r\n");
    EXPECT_EQ(test::readBytes(file("Two.tvp")), "Two\x9D"
                                                "Second" +
                                                    std::string(16, '\x9D') + "\r\n");
}

// The name here comes from inside the opened file, not from a keyboard, so it has not passed the
// checks made on typing.
TEST_F(ProfileJourney, AProfileWithAnUnsafeNameIsRenamedBeforeItIsWritten)
{
    std::filesystem::create_directory(folder / "elsewhere");
    test::writeBytes(folder / "elsewhere/odd.tvp", "../../evil\x9D" "Bo\r\n");
    open(Page::frmTavroluneOpen);
    // The file that the opening screen's Open Profile will be given.
    desktop.files = {folder / "elsewhere/odd.tvp"};
    click("Command4");
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->findChild<TextBox *>("prof_fname")->text(), "Bo");
    // The profile has a name, yet Save opens the dialog as it does for a new one, because the name
    // breaks the rule of letters and numerals.
    QTest::mouseClick(editor()->findChild<QAbstractButton *>("cmdSave"), Qt::LeftButton);
    settle();
    Window *dialog = wizard.find(Page::frmSaveProfile);
    ASSERT_TRUE(dialog);
    // The name is shown as it was found, so the user can see what has to be changed.
    EXPECT_EQ(dialog->findChild<TextBox *>("profile_name")->text(), "../../evil");
    EXPECT_FALSE(std::filesystem::exists(folder / "evil.tvp"));
}

// Opening a file that is not there gives a message and no editor.
TEST_F(ProfileJourney, AnUnreadableProfileChangesNothing)
{
    open(Page::frmTavroluneOpen);
    desktop.files = {folder / "profiles/none.tvp"};
    click("Command4");
    EXPECT_FALSE(editor());
    // Searching backwards from position 0 can match just at the start, so this tests the opening
    // words and leaves the reason after them open.
    EXPECT_EQ(desktop.lastMessage().rfind("Error opening file: ", 0), 0u);
}

// The lists on a page are built from the folder when it opens and built again after a profile is
// saved from it.
TEST_F(ProfileJourney, APagesListsFollowTheProfilesFolder)
{
    std::filesystem::create_directory(folder / "profiles");
    test::writeBytes(file("A & B.tvp"), "A & B\x9D" "Ann\r\n");
    work.work_type = TX;
    open(Page::Form1);
    // In a Qt menu a single ampersand marks the shortcut letter, so the name's own ampersand is
    // doubled to be shown as one.
    EXPECT_EQ(listed("mnuEditProf"), QStringList{"A && B"});
    EXPECT_FALSE(menuEnabled("mnuLoadProf")); // the title page takes no name or address
    EXPECT_EQ(shown()->findChild<QMenu *>("mnuLoadProf")->title(), "&Load ");

    menu("mnuNewProf");
    EXPECT_EQ(work.profile_caller_form, "Form1");
    ASSERT_TRUE(editor());
    editor()->findChild<TextBox *>("prof_fname")->setText("Cy");
    QTest::mouseClick(editor()->findChild<QAbstractButton *>("cmdSave"), Qt::LeftButton);
    settle();
    Window *dialog = wizard.find(Page::frmSaveProfile);
    dialog->findChild<TextBox *>("profile_name")->setText("Cy");
    QTest::mouseClick(dialog->findChild<QAbstractButton *>("cmdFinish"), Qt::LeftButton);
    settle();
    // Read from the page by name, as the list to check is that of the window which started the new
    // profile.
    QStringList names = listed("mnuEditProf", wizard.find(Page::Form1));
    // Sorted first, so the test does not depend on the order in which the profiles are listed.
    names.sort();
    EXPECT_EQ(names, (QStringList{"A && B", "Cy"}));
}

// Profiles > Load on one page: the profile's changes from a plain one, what the page
// shows before the load, and what its boxes and the message window show after.
struct LoadCase {
    const char *what;
    Page page;
    WorkType workType;
    // Pairs of a Profile member and the value to give it, laid over the plain profile each case
    // starts from. An empty list means the plain profile as it is.
    std::vector<std::pair<std::string Profile::*, std::string>> profile;
    // Changes the work record before the page opens, for boxes that should show stored values; it
    // may be empty.
    std::function<void(WorkRecord &)> stored;
    // Typed after the page opens and before the load, so a refused text can be told from one that
    // was put in: the typed value must still be there.
    std::vector<std::pair<QString, QString>> typed;
    // Pressed after the typing and before the load, to grey or hide boxes.
    std::vector<QString> clicked;
    std::vector<std::pair<QString, QString>> shown;
    // Boxes that must be out of sight after the load. A box can be listed here and among those
    // shown, since a hidden box still has its text read.
    std::vector<QString> hidden;
    // The exact messages the load gives, in order. An empty list means the load must say nothing.
    std::vector<std::string> messages;
};

const std::string kListMarks = "You may not enter \u017e or \u0178 in this box.";
const std::string kUnstorable = "This character cannot be kept in a Tavrolune Copyright file.";
// Fifty characters, expected back complete: a long text is either put in whole or refused, not
// shortened.
const std::string kLongStreet = "1200 Linden Avenue, Building 7, Mail Stop 12, Rear";
using P = Profile;

TEST_F(ProfileJourney, LoadPutsEachTextInWholeOrNotAtAllAndLeavesGreyedBoxesAlone)
{
    // Both names hold a letter that kListMarks forbids, so they are refused by boxes with that
    // rule and taken whole by the claimant's boxes.
    const std::pair<std::string Profile::*, std::string> zizek[] = {{&P::prof_fname, "Bo\u017eena"},
                                                                    {&P::prof_lname, "\u017di\u017eek"}};
    // A refusal concerns the whole text. Typing "19x7" by keys leaves "197", but loading "19x0"
    // puts in nothing and the typed "1961" stays. The other boxes of the same load are still
    // filled: there the year of death becomes "1990" and the name "Ann Lee".
    const LoadCase cases[] = {
        {"an author's name with the list marks is refused whole; the years and country load",
         Page::frmAuthorInfo, TX, {zizek[0], zizek[1]}, {}, {{"author_name", "Ann Lee"}}, {},
         {{"author_name", "Ann Lee"}, {"birth_date_year", "1950"}, {"author_nationality", "Slovenia"}}, {},
         {kListMarks}},
        {"a year of birth with a letter is refused with the numerals message", Page::frmAuthorInfo, TX,
         {{&P::prof_birth_year, "19x0"}}, {}, {{"birth_date_year", "1961"}}, {},
         {{"birth_date_year", "1961"}, {"dead_date_year", "1990"}, {"author_name", "Ann Lee"}}, {},
         {kOnlyNumerals.toStdString()}},
        {"a made-for-hire author's greyed years stay empty; the employer takes the organization",
         Page::frmAuthorInfo, TX, {}, {}, {}, {"for_hire(0)"},
         {{"birth_date_year", ""}, {"dead_date_year", ""}, {"author_employer", "Lantern Press"}}, {}, {}},
        {"the hidden employer box takes the organization", Page::frmAuthorInfo, TX, {}, {}, {}, {"for_hire(1)"},
         {{"author_employer", "Lantern Press"}, {"birth_date_year", "1950"}}, {"author_employer"}, {}},
        {"the group author's stored years stay in their greyed boxes", Page::frmGVaAuthorInfo, VA, {},
         [](WorkRecord &w) {
             w.va_group_photo = w.for_hire1 = true;
             w.birth_date1_year = "1948";
             w.author1_employer = "Harbor Co";
         },
         {}, {},
         {{"birth_date1_year", "1948"}, {"dead_date1_year", ""}, {"author1_employer", "Lantern Press"},
          {"author1_name", "Ann Lee"}},
         {}, {}},
        {"the group author's hidden employer box takes the organization", Page::frmGVaAuthorInfo, VA, {},
         [](WorkRecord &w) { w.va_group_photo = true; }, {}, {},
         {{"author1_employer", "Lantern Press"}, {"birth_date1_year", "1950"}}, {"author1_employer"}, {}},
        {"a renewal claimant's name with the list marks is refused; the address loads", Page::frmReClaimantInfo1,
         RE, {zizek[0], zizek[1]}, {}, {{"reclaimant_name", "Ann Lee"}}, {},
         {{"reclaimant_name", "Ann Lee"}, {"reclaimant_addr_city", "Dover"}, {"reclaimant_addr_country", "Slovenia"}},
         {}, {kListMarks}},
        {"a claimant's boxes take the marks; a character no file can keep is refused; nothing is cut",
         Page::frmTx9, TX, {zizek[0], zizek[1], {&P::prof_org, "Lantern\u0081Press"}, {&P::prof_street1, kLongStreet}},
         {}, {{"claimantorg", "Harbor Co"}}, {},
         {{"claimant_name", "Bo\u017eena \u017di\u017eek"}, {"claimantorg", "Harbor Co"},
          {"claimant_addr_street1", QString::fromStdString(kLongStreet)}},
         {}, {kUnstorable}},
        {"two refusals with one message show it once", Page::frmMwOwnerInfo, MW,
         {zizek[0], zizek[1], {&P::prof_org, "\u017di\u017eek Ltd"}}, {}, {{"mw_ownerorg", "Harbor Co"}}, {},
         {{"mw_owner_name", ""}, {"mw_ownerorg", "Harbor Co"}, {"mw_owner_addr_city", "Dover"}}, {}, {kListMarks}},
        {"no commercial exploitation: the greyed nation and citizenship take the country, the domicile stays",
         Page::frmMwOwner1, MW, {}, {}, {}, {},
         {{"exploit_nation", "Slovenia"}, {"exploit_nationality", "Slovenia"}, {"exploit_domicile", "Country"}}, {},
         {}},
    };
    for (const LoadCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The windows of the last case are left before the record is cleared, so the page opens
        // anew from the record made below.
        for (Window *w : wizard.windows())
            w->leave();
        settle();
        // Order matters: clearing after the work type or the stored values were set would wipe
        // them.
        work.clear();
        work.work_type = c.workType;
        if (c.stored)
            c.stored(work);
        Profile &p = program.profile;
        // Cleared and filled again for each case, so one case's changes do not reach the next.
        p.clear();
        p.prof_fname = "Ann";
        p.prof_lname = "Lee";
        p.prof_street1 = "14 Larch Lane";
        p.prof_city = "Dover";
        p.prof_country = "Slovenia";
        p.prof_birth_year = "1950";
        p.prof_dead_year = "1990";
        p.prof_org = "Lantern Press";
        for (const auto &[field, value] : c.profile)
            p.*field = value;
        // Each case saves over the same profile, so entry 0 of the Load menu is the one just made.
        std::string name = "Ann";
        ASSERT_TRUE(program.profiles.saveProfile(name));

        open(c.page);
        ASSERT_EQ(page(), c.page);
        for (const auto &[box, text] : c.typed)
            type(box, text);
        for (const QString &button : c.clicked)
            click(button);
        // Typing and clicking may have given messages of their own; just those of the load are to
        // be compared.
        desktop.messages.clear();
        menu("mnuProfilesLoad(0)");
        // The name text is taken by the loop's own variable here, so the method is reached through
        // this.
        for (const auto &[box, text] : c.shown)
            EXPECT_EQ(this->text(box).toStdString(), text.toStdString()) << box.toStdString();
        for (const QString &box : c.hidden)
            EXPECT_FALSE(control<QWidget>(box)->isVisible()) << box.toStdString();
        // Compares the whole list, so a message shown twice fails as well as a missing one.
        EXPECT_EQ(desktop.messages, c.messages);
        // The distance from the start of the array is the case's number, which keeps the picture
        // names apart.
        screenshot("profile-load-" + std::to_string(&c - cases));
    }
}

// A box a Load table names but its page lacks would be passed over without a word.
TEST_F(ProfileJourney, EveryBoxALoadTableNamesIsOnItsPage)
{
    // Counts the pages that have a Load table, over the five work types, for the check at the end.
    int tables = 0;
    for (WorkType type : {TX, VA, RE, MW, CA}) {
        work.work_type = type;
        for (int i = 0; i <= static_cast<int>(Page::frmWorkType); ++i) {
            // Makes the window directly for each page number, without walking the forms. Windows
            // that are not wizard pages have no Load table and are passed over.
            auto *page = dynamic_cast<WizardPage *>(makeWindow(wizard, static_cast<Page>(i)));
            if (!page)
                continue;
            tables += !page->profileCopies().empty();
            for (const ProfileCopy &copy : page->profileCopies()) {
                QWidget *box = page->findChild<QWidget *>(copy.box);
                // Passes for a line box or a text area. A missing name gives null, and both casts
                // of null give null, so it fails here like a control of the wrong kind.
                EXPECT_TRUE(qobject_cast<TextBox *>(box) || qobject_cast<TextArea *>(box))
                    << pageName(static_cast<Page>(i)) << " has no box " << copy.box;
            }
            delete page;
        }
    }
    // A floor of 125 tables. Without it the test would pass without checking anything if the
    // tables came back empty.
    EXPECT_GE(tables, 5 * 25);
}

// Ending the program while a profile holds unsaved typing: each road that ends it,
// each place the typing can be, each answer to the question.
struct Ending {
    // The order of these values, and of those in Held, must match the name lists in describe,
    // which are indexed by them.
    enum Road { PageClose, PageExit, OpeningClose, OpeningExit } road;
    enum Held { TypedNew, TypedHome, WaitingForName } held;
    Answer answer;
};

// Makes a readable test name such as PageClose_TypedNew_Yes. Google Test needs names that are
// unique and made of letters, digits and underscores, hence no blanks here.
std::string describe(const ::testing::TestParamInfo<Ending> &info)
{
    const char *roads[] = {"PageClose", "PageExit", "OpeningScreenClose", "OpeningScreenExit"};
    const char *held[] = {"TypedNew", "TypedHome", "WaitingForName"};
    const char *answers[] = {"Yes", "No", "Cancel"};
    return std::string(roads[info.param.road]) + "_" + held[info.param.held] + "_" +
           answers[static_cast<int>(info.param.answer)];
}

// Four roads, three places for the typing and three answers: 36 endings.
std::vector<Ending> everyEnding()
{
    std::vector<Ending> all;
    for (auto road : {Ending::PageClose, Ending::PageExit, Ending::OpeningClose, Ending::OpeningExit})
        for (auto held : {Ending::TypedNew, Ending::TypedHome, Ending::WaitingForName})
            for (Answer answer : {Answer::Yes, Answer::No, Answer::Cancel})
                all.push_back({road, held, answer});
    return all;
}

// Adds a parameter to the existing fixture, so the helpers above can be used in a TEST_P.
struct ProfileAtTheEnd : ProfileJourney, ::testing::WithParamInterface<Ending> {};

// The program does not end with a profile's typing without asking: Yes saves it (a
// new one through the Save Profile dialog, after which the program ends), No drops
// it, Cancel keeps the program running with the typing where it was.
TEST_P(ProfileAtTheEnd, TheProgramAsksBeforeItEndsWithAProfilesTyping)
{
    const Ending c = GetParam();
    putHome();
    work.work_type = CA;
    // The window that will be closed or exited is the sole one opened before the editor, either a
    // page or the opening screen.
    bool onPage = c.road == Ending::PageClose || c.road == Ending::PageExit;
    Page last = onPage ? Page::frmCa1 : Page::frmTavroluneOpen;
    open(last);
    if (c.held == Ending::TypedHome) {
        if (onPage) {
            menuIn(last, "mnuProfiles(0)");
        } else {
            // From the opening screen Home is opened as a file, because Edit would close the
            // screen whose closing is being tested.
            desktop.files = {file("Home.tvp")};
            clickIn(last, "Command4");
        }
        typeIn(Page::frmNewProfile, "prof_city", "Austin");
    } else {
        menuIn(last, "mnuNewProf");
        typeIn(Page::frmNewProfile, "prof_fname", "Typed");
        if (c.held == Ending::WaitingForName) {
            clickIn(Page::frmNewProfile, "cmdSave");
            // Left one letter short on purpose: the unfinished name must survive the question, and
            // is completed further down.
            typeIn(Page::frmSaveProfile, "profile_name", "Kep");
        }
    }
    ASSERT_TRUE(wizard.find(c.held == Ending::WaitingForName ? Page::frmSaveProfile : Page::frmNewProfile));
    desktop.questions.clear();
    // The page's own question about the work comes after, answered No.
    desktop.answers = {c.answer, Answer::No};

    if (c.road == Ending::PageClose || c.road == Ending::OpeningClose)
        in(last)->close();
    else
        menuIn(last, "mnuExit");
    settle();

    ASSERT_FALSE(desktop.questions.empty());
    // Looks at the first question alone, since the page may go on to ask about the work itself. A
    // named profile is asked about by its name.
    EXPECT_EQ(desktop.questions.front(), c.held == Ending::TypedHome
                                             ? "Do you want to save the profile \"Home\"?"
                                             : "Do you want to save your profile?");
    std::map<std::string, std::string> files{{"Home.tvp", kHome}};
    // Home can be saved at once, while the other two still need the dialog; this decides whether
    // Yes ends the program immediately.
    bool named = c.held == Ending::TypedHome;
    // Yes to an unnamed profile does not end the program yet, so it is checked together with
    // Cancel: still running, and the typing or the half-typed name in its place.
    if (c.answer == Answer::Cancel || (c.answer == Answer::Yes && !named)) {
        EXPECT_FALSE(wizard.quitting()) << "the program goes on running";
        EXPECT_TRUE(wizard.find(last));
        if (c.held == Ending::WaitingForName)
            EXPECT_EQ(boxIn(Page::frmSaveProfile, "profile_name"), "Kep");
        else
            EXPECT_EQ(boxIn(Page::frmNewProfile, named ? "prof_city" : "prof_fname"),
                      named ? "Austin" : "Typed");
    } else {
        // Reached by No, and by Yes for Home, which is written without a dialog.
        EXPECT_TRUE(wizard.quitting());
    }
    if (c.answer == Answer::Yes && !named) {
        // The dialog asks for the name in front; once it has written the profile, the
        // program ends.
        EXPECT_EQ(QApplication::activeWindow(), wizard.find(Page::frmSaveProfile));
        // The waiting dialog already holds "Kep", so "t" completes it; the freshly opened one gets
        // the full name. Both ways lead to the same Kept.tvp.
        typeIn(Page::frmSaveProfile, "profile_name", c.held == Ending::WaitingForName ? "t" : "Kept");
        clickIn(Page::frmSaveProfile, "cmdFinish");
        // The wish to end is remembered across the dialog, so the user does not have to exit a
        // second time.
        EXPECT_TRUE(wizard.quitting());
        files["Kept.tvp"] = "Kept\x9D"
                            "Typed" +
                            std::string(16, '\x9D') + "\r\n";
    }
    if (c.answer == Answer::Yes && named)
        files["Home.tvp"] = "Home\x9D"
                            "Hana\x9D\x9D\x9D\x9D\x9D"
                            "Austin\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D"
                            "HomeOrg\r\n";
    // After No or Cancel the folder must hold the untouched Home and nothing more.
    std::map<std::string, std::string> found;
    for (auto &entry : std::filesystem::directory_iterator(folder / "profiles"))
        found[entry.path().filename().string()] = test::readBytes(entry.path().string());
    EXPECT_EQ(found, files);
}

// Runs the test once for each ending, with describe giving each run its name.
INSTANTIATE_TEST_SUITE_P(EveryRoadAndAnswer, ProfileAtTheEnd, ::testing::ValuesIn(everyEnding()), describe);

} // namespace
} // namespace tavro
