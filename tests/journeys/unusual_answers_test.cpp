// A work file can hold answers no page writes: a number outside its choices, or a
// year kept beside a box left clear. Each page loads such an answer by its own rule,
// and Save then stores nothing the person did not see.

#include <QAbstractButton>
#include <functional>

#include "core/box_prompts.h"
#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

struct UnusualAnswers : test::Journey {
    // What a control shows: a box its text ("empty" for none), a check box or option
    // "ticked" or "clear"; then " (greyed)" or " (hidden)" when it is so.
    std::string shownAs(const QString &name)
    {
        QWidget *control = shown() ? shown()->findChild<QWidget *>(name) : nullptr;
        if (!control)
            return "no control " + name.toStdString();
        std::string what;
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            what = button->isChecked() ? "ticked" : "clear";
        else
            what = text(name).isEmpty() ? "empty" : text(name).toStdString();
        if (!control->isVisibleTo(shown()))
            what += " (hidden)";
        else if (!control->isEnabled())
            what += " (greyed)";
        return what;
    }
};

struct Case {
    const char *what;
    Page page;
    WorkType workType;
    std::function<void(WorkRecord &)> stored;
    std::vector<std::pair<QString, std::string>> shown;
    // What the work holds after Save, read from the record.
    std::function<void(const WorkRecord &)> saved;
};

TEST_F(UnusualAnswers, EachPageLoadsAnAnswerOutsideItsUsualValuesByItsOwnRule)
{
    auto registered = [](std::int16_t answer) {
        return [answer](WorkRecord &w) {
            w.re_orig_reg = answer;
            w.re_orig_reg_number = "RE 123-456";
            w.re_orig_claimant = "Harriet Calloway";
            w.re_published_form = true;
            w.re_pub_mo = 3, w.re_pub_day = 14, w.re_pub_year = 1950;
            w.re_reg_mo = 5, w.re_reg_day = 2, w.re_reg_year = 1951;
        };
    };
    auto keptRegistration = [](const WorkRecord &w) {
        EXPECT_EQ(w.re_orig_reg, 2);
        EXPECT_EQ(w.re_orig_reg_number, "RE 123-456");
        EXPECT_EQ(w.re_orig_claimant, "Harriet Calloway");
        EXPECT_TRUE(w.re_published_form);
        EXPECT_EQ(std::tuple(w.re_pub_mo, w.re_pub_day, w.re_pub_year), std::tuple(3, 14, 1950));
        EXPECT_EQ(std::tuple(w.re_reg_mo, w.re_reg_day, w.re_reg_year), std::tuple(5, 2, 1951));
    };
    const std::vector<std::pair<QString, std::string>> registrationShown = {
        {"re_orig_reg", "ticked"},      {"re_orig_reg_number", "RE 123-456"}, {"re_orig_claimant", "Harriet Calloway"},
        {"re_published_form(0)", "ticked"}, {"re_pub_mo", "3"},                {"re_pub_year", "1950"},
        {"re_reg_mo", "5 (greyed)"},    {"re_reg_year", "1951 (greyed)"}};
    const std::string claimantPrompt(prompt::kClaimantPrincipal), renewalPrompt(prompt::kRenewalPrincipal),
        restoredPrompt(prompt::kRestoredPrincipal);

    const Case cases[] = {
        {"an original registration answered 3 reads as registered", Page::frmReOrigReg, RE, registered(3),
         registrationShown, keptRegistration},
        {"an original registration answered -1 reads as registered", Page::frmReOrigReg, RE, registered(-1),
         registrationShown, keptRegistration},
        {"an original registration answered 1 stays clear", Page::frmReOrigReg, RE, registered(1),
         {{"re_orig_reg", "clear"}, {"re_pub_mo", "empty (hidden)"}},
         [](const WorkRecord &w) {
             EXPECT_EQ(w.re_orig_reg, 1);
             EXPECT_EQ(w.re_orig_reg_number, "");
         }},
        {"a restored work's year beside a clear sound box is not shown", Page::frmTitleGatt, GATT,
         [](WorkRecord &w) { w.g_desc_sound = false, w.g_desc_sound_year = 1950; },
         {{"g_desc_sound", "clear"}, {"g_desc_sound_year", "empty (greyed)"}},
         [](const WorkRecord &w) { EXPECT_EQ(w.g_desc_sound_year, 0); }},
        {"a restored work's year beside a ticked sound box is shown", Page::frmTitleGatt, GATT,
         [](WorkRecord &w) { w.g_desc_sound = true, w.g_desc_sound_year = 1950; },
         {{"g_desc_sound", "ticked"}, {"g_desc_sound_year", "1950"}},
         [](const WorkRecord &w) { EXPECT_EQ(w.g_desc_sound_year, 1950); }},
        {"a restored group's year beside a clear sound box is not shown", Page::frmGattGrp1, GATTGRP,
         [](WorkRecord &w) { w.gattgrp_sound = false, w.gattgrp_sound_year = 1950; },
         {{"gattgrp_sound", "clear"}, {"gattgrp_sound_year", "empty (greyed)"}},
         [](const WorkRecord &w) { EXPECT_EQ(w.gattgrp_sound_year, 0); }},
        {"a title choice of 7 selects none and is kept", Page::frmTitleSr, SR,
         [](WorkRecord &w) { w.sr_title_choice = 7; },
         {{"sr_title_choice(0)", "clear"}, {"sr_title_choice(1)", "clear"}, {"sr_title_choice(2)", "clear"}},
         [](const WorkRecord &w) { EXPECT_EQ(w.sr_title_choice, 7); }},
        {"a continued form of 5 selects none and is kept", Page::frmCon1, CON, [](WorkRecord &w) { w.con_type = 5; },
         {{"con_type(0)", "clear"}, {"con_type(3)", "clear"}, {"con_type(4)", "clear"}},
         [](const WorkRecord &w) { EXPECT_EQ(w.con_type, 5); }},
        {"a certification of 7 selects none; the agent box keeps its prompt", Page::frmTx13, TX,
         [](WorkRecord &w) { w.cert = 7, w.cert_name = "Lantern Press"; },
         {{"cert(0)", "clear"}, {"cert(3)", "clear"}, {"cert_name", claimantPrompt}}, nullptr},
        {"a correction's certification of 9 selects none; the agent box keeps its prompt", Page::frmCaCertification,
         CA, [](WorkRecord &w) { w.cert = 9, w.cert_name = "Lantern Press"; },
         {{"cert(0)", "clear"}, {"cert(3)", "clear"}, {"cert_name", claimantPrompt}}, nullptr},
        {"a restored work's certification of 9 selects none; the agent box keeps its prompt",
         Page::frmGattCertification, GATT, [](WorkRecord &w) { w.gatt_cert = 9, w.cert_name = "Lantern Press"; },
         {{"cert(0)", "clear"}, {"cert(2)", "clear"}, {"cert_name", restoredPrompt}},
         [](const WorkRecord &w) { EXPECT_EQ(w.gatt_cert, 9); }},
        {"a renewal certification of 5 selects neither; the agent box keeps its prompt", Page::frmReCertification,
         RE, [](WorkRecord &w) { w.re_cert = 5, w.cert_name = "Lantern Press"; },
         {{"re_cert(0)", "clear"}, {"re_cert(1)", "clear"}, {"cert_name", renewalPrompt}}, nullptr},
        {"a deposit answer of 5 selects neither and leaves the reason box open and empty", Page::frmReA3, REA,
         [](WorkRecord &w) { w.rea_deposit = 5, w.rea_deposit_reason = "Out of print"; },
         {{"rea_deposit(0)", "clear"}, {"rea_deposit(1)", "clear"}, {"rea_deposit_reason", "empty"}}, nullptr},
        {"a continuation space of 5 selects neither and is kept", Page::frmCa4, CA,
         [](WorkRecord &w) { w.ca_continuation = 5; },
         {{"ca_continuation(0)", "clear"}, {"ca_continuation(1)", "clear"}},
         [](const WorkRecord &w) { EXPECT_EQ(w.ca_continuation, 5); }},
        {"a publication left clear shows no stored date or nation", Page::Form2, TX,
         [](WorkRecord &w) {
             w.published = false, w.published_month = 4, w.published_year = 1990;
             w.published_nation = "France";
         },
         {{"Check1", "clear"}, {"published_month", "empty (greyed)"}, {"published_year", "empty (greyed)"},
          {"published_nation", "empty (greyed)"}},
         nullptr},
        {"a previous registration answered No shows no stored number", Page::Form3, TX,
         [](WorkRecord &w) { w.prev_registration = false, w.prev_reg_number = "TX 1-234", w.prev_reg_year = 1990; },
         {{"prev_registration(1)", "ticked"}, {"prev_reg_number", "empty (greyed)"}, {"prev_reg_year", "empty (greyed)"}},
         nullptr},
        {"a restored work's publication left clear shows no stored year or nation", Page::frmGatt1, GATT,
         [](WorkRecord &w) { w.published = false, w.published_year = 1990, w.published_nation = "France"; },
         {{"Check1", "clear"}, {"published_year", "empty (greyed)"}, {"published_nation", "empty (greyed)"}},
         nullptr},
        {"a restored group's publication left clear shows no stored year or nation", Page::frmGattGrp1, GATTGRP,
         [](WorkRecord &w) { w.published = false, w.published_year = 1990, w.published_nation = "France"; },
         {{"Check1", "clear"}, {"published_year", "empty (greyed)"}, {"published_nation", "empty (greyed)"}},
         nullptr},
        {"a manufacture answered No shows no stored country", Page::frmReA2, REA,
         [](WorkRecord &w) { w.rea_manufacture = false, w.rea_manufacture_country = "Canada"; },
         {{"rea_manufacture(1)", "ticked"}, {"rea_manufacture_country", "empty (greyed)"}}, nullptr},
        {"a written-work answer of 3 selects neither", Page::frmQuestionWritten, TX,
         [](WorkRecord &w) { w.q_written_answer = 3; }, {{"qwritten(0)", "clear"}, {"qwritten(1)", "clear"}},
         nullptr},
        {"an unanswered music question selects the composition", Page::frmQuestionMusic, PA,
         [](WorkRecord &w) { w.q_music_answer = 0; }, {{"Option1(0)", "ticked"}, {"Option1(1)", "clear"}}, nullptr},
        {"a music answer of 9 selects none", Page::frmQuestionMusic, PA,
         [](WorkRecord &w) { w.q_music_answer = 9; }, {{"Option1(0)", "clear"}, {"Option1(1)", "clear"}}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        leaveAll();
        // The answers come from a work file, as a file written elsewhere brings them.
        work.clear();
        work.work_type = c.workType;
        c.stored(work);
        const std::string file = folder / "savedwork/unusual.tvc";
        program.file.fileName = file;
        ASSERT_TRUE(program.saveWork());
        work.clear();
        ASSERT_TRUE(program.openWorkFile(file));

        open(c.page);
        ASSERT_EQ(page(), c.page);
        for (const auto &[name, shown] : c.shown)
            EXPECT_EQ(shownAs(name), shown) << name.toStdString();
        screenshot("unusual-" + std::to_string(&c - cases));
        if (c.saved) {
            click("cmdSave");
            work.clear();
            ASSERT_TRUE(program.openWorkFile(file));
            c.saved(work);
        }
    }
}

} // namespace
} // namespace tavro
