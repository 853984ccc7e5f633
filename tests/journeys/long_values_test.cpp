// A one-line text longer than any box takes, as a work file or a profile may hold it,
// goes back to the file exactly as it came, however it reached the box: the page's
// load, a list's step, Profiles > Load or the profile editor. Only typing is limited.

#include <QAbstractButton>

#include "core/packed_list.h"
#include "core/profile.h"
#include "support/journey.h"
#include "toolkit/controls.h"

namespace tavro {

using enum WorkType;

namespace {

// Forty thousand characters, more than Qt's own 32,767 for a line box, that end in a
// mark of their own so that a text cut anywhere shows.
std::string longText(const std::string &mark)
{
    std::string text;
    while (text.size() < 40000 - mark.size())
        text += "Harbour Lights \u00e9t\u00e9 ";
    return text + mark;
}

struct LongValues : test::Journey {
    std::string saved(const std::string &name) { return folder / ("savedwork/" + name); }
    // Saves the work as it stands to `name`, and opens it again as a person would.
    std::string saveAndReopen(const std::string &name)
    {
        std::string file = saved(name);
        program.file.fileName = file;
        EXPECT_TRUE(program.saveWork());
        work.clear();
        EXPECT_TRUE(program.openWorkFile(file));
        return file;
    }
};

TEST_F(LongValues, APageLoadsAndStoresALongTitleWholeAndTypingStillStopsAtTheLimit)
{
    work.clear();
    work.work_type = TX;
    work.title = longText("END OF TITLE");
    work.prev_title = longText("END OF PREVIOUS TITLE");
    std::string file = saveAndReopen("long title.tvc");
    const std::string before = test::readBytes(file);

    open(Page::Form1);
    ASSERT_EQ(page(), Page::Form1);
    EXPECT_EQ(text("title").toStdString(), longText("END OF TITLE"));
    screenshot("long-title");
    click("cmdSave");
    EXPECT_EQ(test::readBytes(file), before);

    // A person's typing obeys the box's limit even in a box that holds more.
    auto *title = control<TextBox>("title");
    title->setCursorPosition(0);
    type("title", "x");
    EXPECT_EQ(text("title").toStdString(), longText("END OF TITLE"));
    title->clear();
    type("title", QString(250, 'y'));
    EXPECT_EQ(text("title").length(), title->filter().limit());
}

TEST_F(LongValues, AListRecordKeepsItsLongTextAsThePagesStepThroughTheList)
{
    work.clear();
    work.work_type = TX;
    work.num_authors = 2;
    work.num_claimants = 1;
    for (int n : {1, 2}) {
        work.author_name = longText("END OF AUTHOR " + std::to_string(n));
        work.author_nationality = "Canada";
        work.author_domicile = "";
        authorList().store(work, n);
    }
    const std::string list = work.author_list;
    std::string file = saveAndReopen("long authors.tvc");

    work.cur_author_num = 0;
    work.author_back = false;
    open(Page::frmAuthorInfo);
    ASSERT_EQ(page(), Page::frmAuthorInfo);
    EXPECT_EQ(text("author_name").toStdString(), longText("END OF AUTHOR 1"));
    click("cmdNext"); // stores author 1, shows author 2 in the same window
    EXPECT_EQ(text("author_name").toStdString(), longText("END OF AUTHOR 2"));
    click("cmdBack"); // stores author 2, shows author 1 again
    EXPECT_EQ(text("author_name").toStdString(), longText("END OF AUTHOR 1"));
    click("cmdSave");
    EXPECT_EQ(work.author_list, list);
    leaveAll();
    work.clear();
    ASSERT_TRUE(program.openWorkFile(file));
    EXPECT_EQ(work.author_list, list);
}

TEST_F(LongValues, AProfilesLongTextsReachThePageAndComeBackFromTheEditorWhole)
{
    Profile &p = program.profile;
    p.clear();
    p.prof_fname = longText("END OF FIRST NAME");
    p.prof_lname = longText("END OF LAST NAME");
    p.prof_street1 = longText("END OF STREET");
    std::string name = "Long";
    ASSERT_TRUE(program.profiles.saveProfile(name));
    const std::string profileFile = folder / "profiles/Long.tvp";
    const std::string profileBytes = test::readBytes(profileFile);

    // Profiles > Load puts each whole text into the claimant page; the work keeps it.
    work.clear();
    work.work_type = TX;
    open(Page::frmTx9);
    ASSERT_EQ(page(), Page::frmTx9);
    menu("mnuProfilesLoad(0)");
    EXPECT_EQ(desktop.messages, std::vector<std::string>{});
    click("cmdSave");
    leaveAll();
    saveAndReopen("long claimant.tvc");
    EXPECT_EQ(work.claimant1_name, longText("END OF FIRST NAME") + " " + longText("END OF LAST NAME"));
    EXPECT_EQ(work.claimant1_addr_street1, longText("END OF STREET"));

    // The editor shows the profile whole, and its Save writes back the same file.
    open(Page::frmTavroluneOpen);
    menu("mnuProfiles(0)");
    Window *editor = wizard.find(Page::frmNewProfile);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->findChild<TextBox *>("prof_lname")->text().toStdString(), longText("END OF LAST NAME"));
    QTest::mouseClick(editor->findChild<QAbstractButton *>("cmdSave"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(wizard.find(Page::frmNewProfile));
    EXPECT_EQ(test::readBytes(profileFile), profileBytes);
}

} // namespace
} // namespace tavro
