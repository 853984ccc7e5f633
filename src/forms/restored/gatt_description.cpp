#include "gatt_description.h"

namespace tavro {

DescriptionPage::DescriptionPage(Wizard &wizard, Page page) : WizardPage(wizard, page) {}

void DescriptionPage::describe(QWidget *frame, int top, const DescriptionBox (&boxes)[8], const char *yearName,
                               std::int16_t WorkRecord::*year)
{
    year_ = year;
    // Created row by row (left, right), which is the order Tab follows.
    const int order[] = {0, 4, 1, 5, 2, 6, 3, 7};
    CheckBox *made[8] = {};
    for (int i : order) {
        const DescriptionBox &b = boxes[i];
        bool left = i < 4;
        int row = i % 4;
        auto box = checkBox(b.name, work.*b.field, b.caption, frame)
                       .at(left ? 120 : 3600, top + row * 540, left ? 3360 : (i == 7 ? 2040 : 3360), 480);
        Help help = b.help;
        connect(box.get(), &CheckBox::changed, this, [this, help](bool ticked) {
            if (ticked || !loading())
                showHelp(help);
        });
        made[i] = box;
    }
    kinds_.assign(made, made + 8);
    sound_ = made[7];
    // The year is an answer only while the sound box is ticked: a cleared box leaves
    // it empty as the page loads, and stores 0 whatever it shows.
    soundYear_ = numberBox(yearName, work.*year, 4, frame).at(6180, top + 3 * 540 + 90, 660, 285)
                     .keptWhile([this] { return sound_->isChecked(); })
                     .help(boxes[7].help);
    QLabel *yearLabel = label("Label4", "Year", soundYear_, frame).at(5700, top + 3 * 540 + 120, 450, 255).bold();
    // The tick gives the stored year back (or this year), not what the box held before
    // it was cleared; clearing the tick leaves 0. A box loaded clear leaves the year
    // box empty, whatever year the file holds; the rule decides again once the page
    // has loaded.
    enableWhile([this] { return sound_->isChecked(); }, {soundYear_, yearLabel})
        .on(sound_)
        .emptying({soundYear_}, "0")
        .keepingWhatLoads()
        .refilling([this] { showYearOrThisYear(soundYear_, work.*year_); })
        .afterLoading();
}

void DescriptionPage::checkSoundYear()
{
    auto ticked = [this] { return sound_->isChecked(); };
    check([this] { return !isBlank(soundYear_); }, soundYear_,
          "When you select Sound Recording, you must give the Year the Sound Recording was created in.")
        .onlyWhen(ticked);
    checkNotAfterThisYear(soundYear_, "Sound Recording Year must not be greater than the current year of ")
        .onlyWhen(ticked);
    checkNotBeforeYear(soundYear_, 1870, "Sound Recording Year must not be less than the year 1870.").onlyWhen(ticked);
}

} // namespace tavro
