// Profiles made, listed, edited and loaded through the real windows.

#include <QMenu>

#include "support/journey.h"
#include "toolkit/controls.h"

namespace tavro {
namespace {

struct ProfileJourney : test::Journey {
    std::string file(const std::string &name) { return folder / ("profiles/" + name); }
    QStringList listed(const char *menuName, Window *in = nullptr)
    {
        QStringList names;
        auto *menu = (in ? in : shown())->findChild<QMenu *>(menuName);
        for (QAction *a : menu->actions())
            names << a->text();
        return names;
    }
    bool menuEnabled(const char *menuName) { return shown()->findChild<QMenu *>(menuName)->isEnabled(); }
    Window *editor() { return wizard.find(Page::frmNewProfile); }
};

TEST_F(ProfileJourney, MakeListEditAndLoadAProfile)
{
    open(Page::frmTavroluneOpen);
    EXPECT_FALSE(menuEnabled("mnuEditProf"));
    click("Command3");
    ASSERT_TRUE(editor());
    EXPECT_EQ(work.profile_caller_form, "frmTavroluneOpen");
    Window *home = wizard.find(Page::frmTavroluneOpen);

    // The editor refuses an empty profile and letters in a year.
    QTest::mouseClick(editor()->findChild<QAbstractButton *>("cmdSave"), Qt::LeftButton);
    settle();
    EXPECT_EQ(desktop.lastMessage(), "You must enter information in order to save this Profile.");
    auto *year = editor()->findChild<TextBox *>("prof_birth_year");
    year->setFocus();
    QTest::keyClicks(year, "19x7");
    EXPECT_EQ(year->text(), "197");
    year->clear();
    EXPECT_EQ(desktop.lastMessage(), "You may only enter numerals.");
    editor()->findChild<TextBox *>("prof_fname")->setText("Ann");
    editor()->findChild<TextBox *>("prof_lname")->setText("Lee");
    editor()->findChild<TextBox *>("prof_org")->setText(" Lantern & Co ");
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
    QTest::keyClicks(name, "Ho-me");
    EXPECT_EQ(name->text(), "Home");
    EXPECT_EQ(desktop.lastMessage(), "You may only enter letters A-Z and numerals 0-9.");
    name->setText("  ../Home  "); // as a paste into the box might leave it
    QTest::mouseClick(dialog->findChild<QAbstractButton *>("cmdFinish"), Qt::LeftButton);
    settle();
    EXPECT_EQ(desktop.lastMessage(), "You may only enter letters A-Z and numerals 0-9.");
    EXPECT_TRUE(wizard.find(Page::frmSaveProfile));
    name->setText("  Home ");
    QTest::mouseClick(dialog->findChild<QAbstractButton *>("cmdFinish"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(wizard.find(Page::frmSaveProfile));
    EXPECT_EQ(test::readBytes(file("Home.tvp")),
              "Home\x9D" "Ann\x9D" "Lee\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D\x9D Lantern & Co \r\n");

    // The opening screen's Edit list was refreshed, and is available now.
    EXPECT_EQ(listed("mnuEditProf", home), QStringList{"Home"});
    EXPECT_TRUE(home->findChild<QMenu *>("mnuEditProf")->isEnabled());

    // Edit opens it, filled, and closes the opening screen; saving keeps its name.
    menu("mnuProfiles(0)");
    ASSERT_TRUE(editor());
    EXPECT_FALSE(wizard.find(Page::frmTavroluneOpen));
    EXPECT_EQ(editor()->findChild<TextBox *>("prof_org")->text(), " Lantern & Co ");
    editor()->findChild<TextBox *>("prof_city")->setText("Austin");
    QTest::mouseClick(editor()->findChild<QAbstractButton *>("cmdSave"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(editor());
    EXPECT_NE(test::readBytes(file("Home.tvp")).find("Austin"), std::string::npos);
    // With the editor gone, the program is not left without a window.
    EXPECT_EQ(page(), Page::frmTavroluneOpen);
}

TEST_F(ProfileJourney, AProfileWithAnUnsafeNameIsRenamedBeforeItIsWritten)
{
    std::filesystem::create_directory(folder / "elsewhere");
    test::writeBytes(folder / "elsewhere/odd.tvp", "../../evil\x9D" "Bo\r\n");
    open(Page::frmTavroluneOpen);
    desktop.files = {folder / "elsewhere/odd.tvp"};
    click("Command4");
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->findChild<TextBox *>("prof_fname")->text(), "Bo");
    QTest::mouseClick(editor()->findChild<QAbstractButton *>("cmdSave"), Qt::LeftButton);
    settle();
    Window *dialog = wizard.find(Page::frmSaveProfile);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<TextBox *>("profile_name")->text(), "../../evil");
    EXPECT_FALSE(std::filesystem::exists(folder / "evil.tvp"));
}

TEST_F(ProfileJourney, AnUnreadableProfileChangesNothing)
{
    open(Page::frmTavroluneOpen);
    desktop.files = {folder / "profiles/none.tvp"};
    click("Command4");
    EXPECT_FALSE(editor());
    EXPECT_EQ(desktop.lastMessage().rfind("Error opening file: ", 0), 0u);
}

TEST_F(ProfileJourney, APagesListsFollowTheProfilesFolder)
{
    std::filesystem::create_directory(folder / "profiles");
    test::writeBytes(file("A & B.tvp"), "A & B\x9D" "Ann\r\n");
    work.work_type = 1;
    open(Page::Form1);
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
    QStringList names = listed("mnuEditProf", wizard.find(Page::Form1));
    names.sort();
    EXPECT_EQ(names, (QStringList{"A && B", "Cy"}));
}

} // namespace
} // namespace tavro
