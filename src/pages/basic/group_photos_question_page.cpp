/*
 * Asks the four questions through a YesNoCascade and, after a final Yes, for the number of
 * photographs. Four Yes answers make the work a group; otherwise the store callback withdraws the
 * group and zeroes the count. The constructor keeps the flag and count as they were on arrival,
 * and recordForPrint() compares the record with them to decide on a reminder. Both nextTarget()
 * and recordForPrint() read the record, not the buttons, so the page must be stored before they
 * run.
 */
#include "group_photos_question_page.h"

namespace tavro {

namespace {

struct Question {
    const char *name, *labelName, *caption;
    int top;
};
// The order matters: the index is also the number that the cascade passes to onAnswered, and the
// constructor treats entries 1 and 3 specially.
const Question questions[4] = {
    {"v_group_photo", "Label1", "Are you making a single registration for a Group of Published Photographs?", 720},
    {"v_same_author", "Label4", "Are all of the works by the same author?", 1560},
    {"v_same_claimant", "Label6", "Do all of the works have the same copyright claimant?", 2400},
    {"v_published_twelve", "Label7", "Were all of the works first published in the same calender year?", 3240},
};

const Help conditionsHelp{"",
                          "A single registration for a group of published photographs needs more than "
                          "one photograph, and a Yes to this question.",
                          ""};
const Help calendarHelp{"1st published same calendar year",
                        "Any number of photographs may be registered together when all of them were "
                        "first published in the same calendar year.",
                        "Same calendar year:\r\nJanuary 4, 2001 to December 30, 2001\r\n\r\n"
                        "Not the same calendar year:\r\nJuly 1, 2001 to June 30, 2002"};

} // namespace

// The two AtLoad_ members are copied in the initializer list, before the store callback can change
// the record, since recordForPrint() needs the earlier values.
frmVaGroupPhoto::frmVaGroupPhoto(Wizard &wizard)
    : WizardPage(wizard, Page::frmVaGroupPhoto), groupAtLoad_(wizard.program.work.va_group_photo),
      photosAtLoad_(wizard.program.work.number_of_photographs)
{
    cascade_ = new YesNoCascade(this);
    for (int q = 0; q < 4; ++q) {
        const Question &place = questions[q];
        QLabel *caption = label(place.labelName, place.caption).at(2760, place.top, 6855, 255).bold();
        OptionGroup *answers = options(place.name, {"Yes", "No"});
        // Each pair of buttons gets a container of its own, so the cascade can handle the pair as
        // one part. The buttons are then placed relative to it: Yes at 0 and No at 720. The
        // container sits 240 below the caption's top, so for the second question at 1560 + 240 =
        // 1800.
        auto *buttons = new QWidget(body());
        buttons->setGeometry(twips(2760, place.top + 240, 1700, 330));
        for (int i = 0; i < 2; ++i) {
            answers->buttons()[i]->setParent(buttons);
            answers->buttons()[i]->setGeometry(twips(720 * i, 0, 700, 300));
        }
        std::vector<QWidget *> parts{caption, buttons};
        if (q == 1) {
            caption->setFixedWidth(px(3240)); // up to its note beside it
            parts.push_back(label("Label3", "(May be an individual or an employer for hire)")
                                .at(6000, 1590, 3000, 255)
                                .small());
        }
        cascade_->add(answers, parts);
    }

    photos_ = numberBox("number_of_photographs", 4)
                  .at(6720, 4080, 600, 285)
                  .help({"Number of Photographs",
                         "Give the number of photographs in the group you are registering.", "24"});
    count_ = {label("Label2", "How many Photographs are you registering?", photos_).at(2760, 4125, 3855, 255).bold(),
              photos_};
    // The questions show their help when answered, not when they take the focus: the
    // help of the answer given, after the later questions it reset have shown theirs.
    cascade_->onAnswered = [this](std::size_t question, bool) {
        showHelp(question == 3 ? calendarHelp : conditionsHelp);
    };
    // A final Yes proposes the stored count, or 2, the smallest number the checks accept, when
    // none is stored: 24 shows as 24 and 0 as 2. Any other outcome empties the box.
    cascade_->onLast = [this](bool yes) {
        showAndEnable(count_, yes);
        photos_->setText(yes ? QString::number(work.number_of_photographs ? work.number_of_photographs : 2)
                             : QString());
    };

    // Only one flag is stored for the four answers, so the page cannot recall which question was
    // answered No.
    onLoad([this] { cascade_->answerAll(work.va_group_photo); });
    onStore([this] {
        // Without four Yes answers the count is zeroed together with the flag; recordForPrint()
        // relies on this to see a withdrawn group as no increase.
        if (!cascade_->allYes()) {
            work.va_group_photo = false;
            work.number_of_photographs = 0;
            // The group's own previous title would otherwise show on the plain title page.
            if (work.prev_title == kGroupPhotosPreviousTitle)
                work.prev_title.clear();
            return;
        }
        work.va_group_photo = true;
        // An empty box keeps the stored count (Back, Save and Save As store unchecked).
        if (!isBlank(photos_))
            work.number_of_photographs = static_cast<std::int16_t>(numberIn(photos_));
    });

    // Both checks are limited to a group, because the count box is emptied when the last answer is
    // not Yes. A blank box and a number that is too small get different messages: 1 fails the
    // second check and 2 passes.
    auto group = [this] { return cascade_->allYes(); };
    check([this] { return !isBlank(photos_); }, photos_,
          "You must enter at least 2 photographs if you are registering a Group of Photographs.")
        .onlyWhen(group);
    check([this] { return numberIn(photos_) >= 2; }, photos_,
          "If you are registering a Group of Photographs, you must have at least 2 photographs.")
        .onlyWhen(group);
}

Page frmVaGroupPhoto::nextTarget()
{
    if (!work.va_group_photo)
        return Page::frmTitleVa;
    // A group has passed the question about the same author, so the number of authors is fixed at
    // 1.
    work.num_authors = 1;
    return Page::frmTitleGVa;
}

// The reminder is set when the work has just become a group, or when the count has grown: from 10
// to 12 sets it, from 10 to 8 clears it. Both branches assign the flag, so a value left from an
// earlier call does not survive.
void frmVaGroupPhoto::recordForPrint()
{
    if (!groupAtLoad_ && work.va_group_photo)
        work.remind_group_photos = true;
    else
        work.remind_group_photos = work.number_of_photographs > photosAtLoad_;
}

} // namespace tavro
