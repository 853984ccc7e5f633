// The common menus where a page's design words or fills them otherwise than the
// rest: the File menu's Save As, the Help menu's caption and the Profiles > Load list.

#include <QMenu>
#include <QMenuBar>

#include "core/forms.h"
#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

using Menus = test::Journey;

// Writes two profile files, then opens six pages in turn, each from a cleared work record, and
// checks the menus of the window it shows. A table row holds what its page should show: the menu
// captions and the state of the load list. A menu that is not found ends the whole test, while a
// wrong caption is reported and the later rows still run.
TEST_F(Menus, EachPageShowsTheMenusOfItsDesign)
{
    std::filesystem::create_directory(folder / "profiles");
    // The literal breaks off after \x9D because a hex escape takes in every hex digit that follows
    // it, and the A of Ann is one.
    for (const char *name : {"Ann", "Bo"})
        test::writeBytes(folder / (std::string("profiles/") + name + ".tvp"), std::string(name) +
                                                                                  "\x9D"
                                                                                  "Ann\r\n");

    // GreyedList still holds both names but cannot be opened. Empty must be disabled too, since
    // only List is expected to be enabled.
    enum class Load { Empty, GreyedList, List };
    struct Row {
        Page page;
        WorkType workType;
        QString saveAs, help;
        Load load;
        const char *profilesMenu = "Profiles";
        QString profilesCaption = "&Profiles";
    };
    const Row rows[] = {
        {Page::frmTx11, TX, "Save &As...", "&Help", Load::Empty}, // takes nothing from a profile
        {Page::frmTx12, TX, "Save &As...", "&Help", Load::List},
        {Page::frmReClaimantInfo2, RE, "Save &As...", "&Help", Load::GreyedList},
        {Page::frmCon4, CON, "Save &As...", "Help", Load::Empty},
        {Page::frmReAuthors, RE, "Save &As", "&Help", Load::List},
        {Page::frmReOrigReg, RE, "Save &As...", "&Help", Load::Empty, "Profile", "&Profile"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(pageName(row.page));
        program.clearWorkRecord();
        work.work_type = row.workType;
        open(row.page);
        ASSERT_EQ(page(), row.page);
        auto *saveAs = shown()->findChild<QAction *>("mnuSaveAs");
        ASSERT_TRUE(saveAs);
        EXPECT_EQ(saveAs->text(), row.saveAs);
        auto *help = shown()->findChild<QMenu *>("mnuHelp");
        ASSERT_TRUE(help);
        EXPECT_EQ(help->title(), row.help);
        auto *profiles = shown()->findChild<QMenu *>(row.profilesMenu);
        ASSERT_TRUE(profiles);
        EXPECT_EQ(profiles->title(), row.profilesCaption);

        auto *load = shown()->findChild<QMenu *>("mnuLoadProf");
        ASSERT_TRUE(load);
        QStringList entries;
        for (QAction *a : load->actions())
            if (!a->text().isEmpty())
                entries << a->text();
        EXPECT_EQ(load->isEnabled(), row.load == Load::List);
        // The comparison heeds order, so Ann must come before Bo.
        EXPECT_EQ(entries, row.load == Load::Empty ? QStringList() : QStringList({"Ann", "Bo"}));
        delete shown();
        settle();
    }
}

} // namespace
} // namespace tavro
