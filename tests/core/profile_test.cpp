/*
 * Runs saved profiles, the form tables, resource numbers and document copies through the real
 * Program, with its folder, file system and desktop swapped for test ones. The profile tests set
 * fields on the program's current record, save or open it by way of program.profiles, then compare
 * either the raw bytes on disk or the record read back. The form and resource number tests need no
 * program and call plain lookup functions. Document copies are judged by the paths the scripted
 * desktop was asked to open.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/forms.h"
#include "support/work_type_printer.h"
#include "core/program.h"
#include "core/work_file.h"
#include "support/faulty_file_system.h"
#include "support/scripted_desktop.h"
#include "support/temp_folder.h"

namespace tavro {

using enum WorkType;

namespace {

// program is declared last because it is built from the three members above it, and so it is also
// destroyed before them. GoogleTest builds a new fixture for each test, so no file or record
// carries over.
struct Profiles : ::testing::Test {
    test::TempFolder folder;
    test::FaultyFileSystem fs;
    test::ScriptedDesktop desktop;
    Program program{folder.path(), fs, desktop};
    std::string file(const std::string &name) { return folder / ("profiles/" + name); }
};

TEST_F(Profiles, SavingTrimsTheNameAndWritesEighteenFields)
{
    program.profile.prof_org = " Lantern Books ";
    program.profile.prof_fname = "Chlo\u00eb";
    // saveProfile trims this string in place, so it needs a variable and not a literal.
    std::string name = "  Home ";
    EXPECT_TRUE(program.profiles.saveProfile(name)); // the folder is made when missing
    EXPECT_EQ(name, "Home");
    std::string bytes = test::readBytes(file("Home.tvp"));
    // The first field is empty: the name passed in picks the file and is not copied into
    // prof_name. Seventeen marks part eighteen fields, ë becomes the single byte EB, and the
    // blanks around the last field stay. The literal is split after \x9D because the C of Chlo
    // would otherwise be read as another hex digit.
    EXPECT_EQ(bytes, "\x9D" "Chlo\xEB" + std::string(16, '\x9D') + " Lantern Books \r\n");

    program.profile.clear();
    program.profile.prof_name = "A";
    std::string a = "A";
    EXPECT_TRUE(program.profiles.saveProfile(a));
    EXPECT_EQ(test::readBytes(file("A.tvp")), "A" + std::string(17, '\x9D') + "\r\n");
}

TEST_F(Profiles, OnlyPlainNamesBecomeFileNames)
{
    for (std::string bad : {"   ", "../escape", "a/b", "Caf\u00e9", "x.y", "tab\tname"}) {
        std::string name = bad;
        EXPECT_FALSE(program.profiles.saveProfile(name)) << bad;
    }
    // From inside profiles, "../escape" would land here, one level up.
    EXPECT_FALSE(fs.exists(folder / "escape.tvp"));
    EXPECT_TRUE(isValidProfileName(" Office 2 "));
    EXPECT_FALSE(isValidProfileName(""));
}

TEST_F(Profiles, OpeningClearsTheRecordFirstSoShortFilesNeverMixTwoPeople)
{
    ::mkdir((folder / "profiles").c_str(), 0755);
    program.profile.prof_email = "someone@else.example";
    test::writeBytes(file("Short.tvp"), "Short\x9D" "Ann\x9D" "Lee\r\n");
    EXPECT_TRUE(program.profiles.openProfile(file("Short.tvp")));
    EXPECT_EQ(program.profile.prof_name, "Short");
    EXPECT_EQ(program.profile.prof_lname, "Lee");
    EXPECT_EQ(program.profile.prof_email, "");

    // Twenty pieces: the first eighteen are read.
    std::string twenty;
    // The pieces are "0" to "19" with no line end, so the eighteenth, "17", falls in prof_org and
    // the last two are dropped.
    for (int i = 0; i < 20; ++i)
        twenty += (i ? "\x9D" : "") + std::to_string(i);
    test::writeBytes(file("Many.tvp"), twenty);
    EXPECT_TRUE(program.profiles.openProfile(file("Many.tvp")));
    EXPECT_EQ(program.profile.prof_org, "17");

    // A failed open still empties the record: prof_name held "0" from the file before.
    EXPECT_FALSE(program.profiles.openProfile(file("Missing.tvp")));
    EXPECT_EQ(program.profile.prof_name, "");
}

TEST_F(Profiles, ARecordRoundTripsExactly)
{
    // fields() hands out pointers into the record, so writing through them fills it. Each value
    // carries its index, which would expose two fields that changed places.
    auto fields = program.profile.fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        *fields[i] = " field " + std::to_string(i) + " ";
    // A line break inside a field must not end the record when it is read back.
    program.profile.prof_street2 = "line\r\nbreak";
    std::string name = "Round";
    ASSERT_TRUE(program.profiles.saveProfile(name));
    // Copied first, because openProfile overwrites program.profile.
    Profile before = program.profile;
    ASSERT_TRUE(program.profiles.openProfile(program.profiles.pathOf("Round")));
    auto after = program.profile.fields();
    auto expected = before.fields();
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(*after[i], *expected[i]) << i;
}

TEST_F(Profiles, ListingFindsTvpFilesInTheFolderAndMakesTheFolder)
{
    // This call must come before the writes below, as it makes the folder they go into.
    EXPECT_TRUE(program.profiles.listProfiles().empty());
    EXPECT_TRUE(fs.isFolder(folder / "profiles"));
    for (const char *n : {"Home.tvp", "Office.tvp.bak", "Old.TVP", "notes.txt", ".tvp"})
        test::writeBytes(file(n), "x\r\n");
    auto names = program.profiles.listProfiles();
    std::sort(names.begin(), names.end());
    // A name is the text before ".tvp", wherever that stands: "Office.tvp.bak" gives "Office" and
    // ".tvp" gives an empty name. Case counts, so "Old.TVP" is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"", "Home", "Office"}));
}

TEST_F(Profiles, AFailedWriteReportsFailure)
{
    program.profile.prof_fname = "Ann";
    fs.failAt = test::FaultyFileSystem::Step::Write;
    std::string name = "Home";
    EXPECT_FALSE(program.profiles.saveProfile(name));
    EXPECT_EQ(desktop.messages.size(), 1u);
    EXPECT_FALSE(fs.exists(file("Home.tvp")));
}

TEST(Forms, TablesAndFilters)
{
    EXPECT_EQ(workTypeName(TX), "Form TX");
    EXPECT_EQ(workTypeName(REA), "Form RE Addendum");
    EXPECT_EQ(workTypeName(GRCP), "Form GR/CP");
    EXPECT_EQ(workTypeName(NoForm), "");
    EXPECT_EQ(workTypeName(workTypeOf(20)), "");
    EXPECT_EQ(firstPage(VA), Page::frmGrCpQ);
    EXPECT_EQ(firstPage(RE), Page::frmAuthorNum);
    EXPECT_EQ(firstPage(GATTCON), Page::frmGattCon);
    EXPECT_FALSE(firstPage(NoForm));
    for (WorkType t : {GRPPHCON, CON, REA, CA, RECON, GATTGRP, GATTCON, MWCON})
        EXPECT_FALSE(hasCirculars(t)) << t;
    // NoForm passes hasCirculars yet has no window, so a caller must still test what
    // circularsWindow returns.
    EXPECT_TRUE(hasCirculars(NoForm));
    EXPECT_EQ(circularsWindow(GDN), Page::frmCircGdn);
    EXPECT_FALSE(circularsWindow(NoForm));

    EXPECT_TRUE(isDigitKey('7'));
    EXPECT_TRUE(isDigitKey(8));
    for (int c : {int('-'), int('.'), int(' '), 0})
        EXPECT_FALSE(isDigitKey(c));
    EXPECT_FALSE(isBadNameChar(' '));
    EXPECT_FALSE(isBadNameChar(8));
    for (int c : {int('_'), int('-'), 0xE9})
        EXPECT_TRUE(isBadNameChar(c));
    EXPECT_EQ(formatDate(3, 7, 2004), "3/7/2004");
    EXPECT_EQ(formatDate(0, 0, 0), "0/0/0");
    EXPECT_EQ(pageNamed("frmChooseForm"), Page::frmChooseForm);
    EXPECT_FALSE(pageNamed("frmchooseform"));
    EXPECT_FALSE(pageNamed(""));
}

TEST(Resources, NamesAndNumbers)
{
    EXPECT_EQ(imageResourceId("nextbtn_up.gif"), 149);
    EXPECT_EQ(imageResourceId("spG.gif"), 308);
    // Zero means no such resource, and the lookup is case-sensitive.
    EXPECT_EQ(imageResourceId("NEXTBTN_UP.GIF"), 0);
    EXPECT_EQ(blankFormResourceId("formtx.pdf"), 328);
    EXPECT_EQ(blankFormResourceId("formgr_pph_con.pdf"), 317);
    EXPECT_EQ(blankFormResourceId("form.pdf"), 0);
}

TEST_F(Profiles, DocumentCopiesGetNamesOfTheirOwn)
{
    ::mkdir((folder / "resources").c_str(), 0755);
    ::mkdir((folder / "resources/documents").c_str(), 0755);
    test::writeBytes(folder / "resources/documents/circular-62.pdf", "%PDF stand-in");
    // 1:23:4 and 12:3:4 both give "temp1234".
    desktop.clock = {2026, 1, 1, 1, 23, 4};
    program.resources.showPdfResource(277);
    desktop.clock = {2026, 1, 1, 12, 3, 4};
    program.resources.showPdfResource(277);
    ASSERT_EQ(desktop.opened.size(), 2u);
    EXPECT_NE(desktop.opened[0], desktop.opened[1]);
    EXPECT_EQ(test::readBytes(desktop.opened[1]), "%PDF stand-in");

    // An official copy placed beside the program is used instead.
    ::mkdir((folder / "official").c_str(), 0755);
    // The same program has already shown this document twice, so the official folder is looked at
    // on each call and not just at start.
    test::writeBytes(folder / "official/circular-62.pdf", "%PDF official");
    program.resources.showPdfResource(277);
    EXPECT_EQ(test::readBytes(desktop.opened.back()), "%PDF official");

    // The temp folder is emptied at start.
    program.resources.clearTempFolder();
    EXPECT_TRUE(fs.listFiles(folder / "temp").value().empty());
}

} // namespace
} // namespace tavro
