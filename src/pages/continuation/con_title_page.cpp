#include "con_title_page.h"

#include <array>

namespace tavro {

namespace {

const Help referenceHelp{
    "Title",
    "Since this data provides a continuation information, you must enter the 'Title of This Work' as it "
    "appears on the correspndong basic application.",
    "The Menu Please - Cookbook and More"};

const Help furtherHelp{
    "Additional Title",
    "If more space is needed, provide additional title information here.  Continuation information will "
    "appear in the appropriate location of the continuation sheet as provided.",
    QString::fromUtf8("Il menù per favore")};

// The title pages whose continue-title button opens this page, and to which it returns.
constexpr std::array<Page, 6> titlePages{Page::Form1,      Page::frmCa1,     Page::frmWorkPa,
                                         Page::frmTitleSe, Page::frmTitleSr, Page::frmTitleVa};

} // namespace

frmCon2::frmCon2(Wizard &wizard) : ContinuationPage(wizard, Page::frmCon2)
{
    label("Label1", "Give the Title from continuing form").at(centred(3015), 720, 3015, 255).bold();
    // The reference title is filled and stored by the rules below, not by a binding.
    reference_ = textBox("con_title", referenceShown_, 150).at(centred(6015), 960, 6015, 285).help(referenceHelp);
    field<QLabel>("Label1")->setBuddy(reference_);
    label("Label2", "Enter additional Title").at(centred(1815), 1440, 1815, 255).bold();
    // As tall as its small type, clear of the box below.
    label("Label3", "(if applicable)").at(7110, 1470, 855, 210).small();
    further_ = textArea("con_title2", work.con_title2, 4150).at(2760, 1680, 6855, 3855).help(furtherHelp);
    further_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    field<QLabel>("Label2")->setBuddy(further_);

    // Every way out stores the further title by one rule, so that a title typed and
    // then erased is withdrawn: a blank box stores no text and no continued title.
    onLoad([this] {
        if (inFormCon())
            reference_->setValue(work.con_title);
    });
    onStore([this] {
        if (inFormCon())
            work.con_title = reference_->value();
        std::string text = further_->value();
        work.title_con = !isBlankText(text);
        work.con_title2 = work.title_con ? text : std::string();
    });

    check([this] { return !isBlank(reference_); }, reference_,
          "You must enter the Title as given in the continuing form, even if you are not continuing the title.")
        .onlyWhen([this] { return inFormCon(); });
}

void frmCon2::loaded()
{
    if (inFormCon())
        return;
    // A side page asks for the further title alone; the sheet takes its title from the form.
    showAndEnable({field<QLabel>("Label1"), reference_, field<QLabel>("Label3")}, false);
    reference_->clear();
    field<QLabel>("Label2")->move(field<QLabel>("Label2")->x(), px(720));
    further_->move(further_->x(), px(960));
}

Strip frmCon2::strip() const
{
    Strip s{.space = "A", .current = 1};
    if (work.work_type == WorkType::CON)
        s.hidden = {7, 8, 9, 10, 11, 12};
    else if (work.work_type == WorkType::CA)
        s.hidden = {10, 11, 12};
    return s;
}

std::optional<Page> frmCon2::callerPage() const
{
    for (Page title : titlePages)
        if (work.con2_caller_form == pageName(title))
            return title;
    return std::nullopt;
}

Page frmCon2::nextTarget()
{
    if (auto caller = callerPage())
        return *caller;
    work.con3_caller_form.clear();
    return Page::frmCon3;
}

Page frmCon2::backTarget()
{
    // Back takes the box as it stands in every form; outside Form CON it is empty.
    work.con_title = reference_->value();
    std::optional<Page> caller = callerPage();
    work.con2_caller_form.clear();
    return caller ? *caller : Page::frmCon1;
}

} // namespace tavro
