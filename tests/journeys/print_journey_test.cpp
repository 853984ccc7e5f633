// The print page: the plan shown as buttons, a button writing its sheet and
// handing it to the desktop, the reminders, and failures that open nothing.

#include <fstream>
#include <sstream>

#include "core/packed_list.h"
#include "platform/form_filling.h"
#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

struct Printing : test::Journey {
    void txWithAuthors(int count)
    {
        work.work_type = TX;
        work.title = "Harbour Lights";
        work.num_authors = static_cast<std::int16_t>(count);
        for (int n = 1; n <= count; ++n) {
            work.author_name = "Author " + std::to_string(n);
            authorList().store(work, n);
        }
        authorList().clearFields(work);
    }
    // A blank form placed in the folder for official copies, which the program
    // prefers to its own.
    void placeBlank(const std::string &name)
    {
        std::filesystem::create_directories(folder.path() + "/official");
        std::ofstream(folder.path() + "/official/" + name) << "%PDF-1.4 blank " << name;
    }
    bool visible(const QString &name) { return control<QWidget>(name) && control<QWidget>(name)->isVisible(); }
    static std::string read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(Printing, ThePlanShowsAsButtonsAndAButtonHandsItsSheetOver)
{
    txWithAuthors(4);
    placeBlank("formtx.pdf");
    placeBlank("formcon.pdf");
    work.remind_authors = work.remind_con_authors = true;
    open(Page::frmPrint);
    ASSERT_EQ(page(), Page::frmPrint);
    EXPECT_TRUE(work.print_reached);
    EXPECT_EQ(work.cur_author_num, 4);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0], "As a reminder, confirm you filled out the following changes: \r\n"
                                   "- Author Information\r\n- Author Information\r\n");
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(visible(QString("Image%1").arg(i))) << i;
    EXPECT_FALSE(visible("Image5"));
    EXPECT_FALSE(visible("cmdCancel"));
    EXPECT_FALSE(enabled("mnuNewProf"));
    screenshot("print");

    click("Image4");
    ASSERT_EQ(desktop.filled.size(), 1u);
    EXPECT_EQ(desktop.filled[0], folder.path() + "/temp/formcon.fdf");
    std::string fdf = read(desktop.filled[0]);
    EXPECT_NE(fdf.find("<< /V (Author 4)/T (name of author 2a)>>"), std::string::npos);
    EXPECT_EQ(fdf.substr(fdf.size() - 5), "%%EOF");
    // The copy of the blank that the FDF names holds the blank form.
    std::string target = fdf.substr(fdf.find("]/F (") + 5);
    target = target.substr(0, target.find(")>>"));
    EXPECT_EQ(read(target), "%PDF-1.4 blank formcon.pdf");

    click("Image1");
    ASSERT_EQ(desktop.filled.size(), 2u);
    EXPECT_EQ(desktop.filled[1], folder.path() + "/temp/formtx.fdf");
    EXPECT_EQ(work.author_name, "");
}

TEST_F(Printing, AnEmptyBlankIsReportedAndNothingIsOpened)
{
    txWithAuthors(1);
    std::filesystem::create_directory(folder.path() + "/official");
    std::ofstream(folder.path() + "/official/formtx.pdf").close();
    open(Page::frmPrint);
    click("Image2");
    EXPECT_TRUE(desktop.filled.empty());
    EXPECT_EQ(desktop.lastMessage().rfind("Error writing file: ", 0), 0u) << desktop.lastMessage();
    EXPECT_NE(desktop.lastMessage().find("~rs"), std::string::npos);
}

// A blank that is no PDF is copied and its FDF file written; the filling is what
// fails, and the message says that, naming the blank.
TEST_F(Printing, ABlankThatCannotBeFilledSaysTheFormCouldNotBeFilled)
{
    txWithAuthors(1);
    std::filesystem::create_directory(folder.path() + "/official");
    std::ofstream(folder.path() + "/official/formtx.pdf") << "not a PDF";
    desktop.fillAction = [](FileSystem &files, const std::string &fdf) -> Result<void, std::string> {
        if (auto filled = platform::fillForm(files, fdf); !filled)
            return Failure{filled.error()};
        return {};
    };
    open(Page::frmPrint);
    click("Image2");
    ASSERT_EQ(desktop.filled.size(), 1u);
    const std::string said = desktop.lastMessage();
    EXPECT_EQ(said.rfind("The form could not be filled: the blank form " + folder.path() + "/temp/~rs", 0), 0u)
        << said;
    EXPECT_NE(said.find("is not a readable PDF"), std::string::npos) << said;
}

TEST_F(Printing, SheetsBeyondTheTenButtonsAreNamed)
{
    txWithAuthors(40);
    open(Page::frmPrint);
    EXPECT_TRUE(visible("Image20"));
    EXPECT_NE(desktop.lastMessage().find("- Form CON: 4 sheets"), std::string::npos) << desktop.lastMessage();
    screenshot("print-ten");
}

TEST_F(Printing, BackGoesByFormAndFinishStartsAfresh)
{
    work.work_type = GATTCON;
    work.gattcon_type_titles = true;
    open(Page::frmPrint);
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmGattGrpTitle); // re-entered at the title it showed last
    txWithAuthors(1);
    open(Page::frmPrint);
    click("cmdFinish");
    EXPECT_EQ(page(), Page::frmTavroluneOpen);
    EXPECT_EQ(work.work_type, NoForm);
}

} // namespace
} // namespace tavro

namespace tavro {
namespace {

TEST_F(Printing, AfterFormPaTheSoundRecordingGoesOnAsAnUnnamedFormSr)
{
    txWithAuthors(1);
    work.work_type = PA;
    work.music_needs_sr = true;
    desktop.files = {folder / "savedwork/song.tvc"};
    ASSERT_TRUE(program.saveWork());
    const std::string paFile = test::readBytes(folder / "savedwork/song.tvc");

    open(Page::frmPrint);
    desktop.confirmations = {false};
    click("Image2");
    EXPECT_NE(desktop.questions.back().find("Sound Reording are not the same"), std::string::npos);
    EXPECT_EQ(page(), Page::frmPrint);
    EXPECT_EQ(program.file.fileName, folder / "savedwork/song.tvc");

    desktop.confirmations = {true};
    click("Image2");
    EXPECT_EQ(page(), Page::frmSrSummary);
    EXPECT_EQ(program.file.fileName, "");
    EXPECT_EQ(work.title, "Harbour Lights");
    // The first save of the Form SR work asks for a name; the Form PA file stays as it was.
    desktop.files = {std::nullopt};
    EXPECT_FALSE(program.saveWork());
    EXPECT_EQ(desktop.dialogFolders.size(), 2u);
    EXPECT_EQ(test::readBytes(folder / "savedwork/song.tvc"), paFile);
}

// Back from the Form SR recommendation returns to the Form PA work under its own
// name, unless a save there named the work or made it Form SR.
TEST_F(Printing, BackToTheFormPaPrintPageGivesTheWorkItsNameBack)
{
    const std::string song = folder / "savedwork/song.tvc", sr = folder / "savedwork/sr.tvc";
    auto sentOnToFormSr = [&](const std::string &name) {
        program.clearWorkRecord();
        txWithAuthors(1);
        work.work_type = PA;
        work.music_needs_sr = true;
        desktop.files = {name};
        ASSERT_TRUE(program.saveWork());
        open(Page::frmPrint);
        desktop.confirmations = {true};
        click("Image2");
        ASSERT_EQ(page(), Page::frmSrSummary);
        EXPECT_EQ(program.file.fileName, "");
    };

    sentOnToFormSr(song);
    screenshot("form-sr-summary-unnamed");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmPrint);
    EXPECT_EQ(program.file.fileName, song);
    EXPECT_EQ(shown()->windowTitle(), "song.tvc - Tavrolune Copyright Print - Tavrolune Copyright");
    screenshot("print-form-pa-named-again");
    work.title = "Harbour Lights (final)";
    click("cmdSave"); // rewrites the Form PA file; no dialog
    EXPECT_TRUE(desktop.files.empty());
    EXPECT_NE(test::readBytes(song).find("Harbour Lights (final)"), std::string::npos);

    // Saved as Form SR under a name of its own: that name stays.
    sentOnToFormSr(song);
    desktop.files = {sr};
    menu("mnuSaveAs");
    click("cmdBack");
    EXPECT_EQ(program.file.fileName, sr);
    EXPECT_EQ(work.work_type, SR);

    // A save there that was cancelled still made the work Form SR: it stays unnamed.
    sentOnToFormSr(song);
    desktop.files = {std::nullopt};
    click("cmdSave");
    click("cmdBack");
    EXPECT_EQ(program.file.fileName, "");
}

} // namespace
} // namespace tavro
