#pragma once
// The description of a restored work or group: eight kinds of work in two columns
// of four, the last (sound recording) with the year the recording was created.
// Form GATT's title page and Form GATT/GRP's description page share it.

#include "pages/skeleton/wizard_page.h"

namespace tavro {

struct DescriptionBox {
    const char *name;
    bool WorkRecord::*field;
    QString caption;
    Help help; // shown when the box is clicked, ticked or cleared
};

class DescriptionPage : public WizardPage {
    Q_OBJECT
protected:
    DescriptionPage(Wizard &wizard, Page page);

    // The eight boxes, in the order left column then right column, the sound box
    // last; laid out in `frame` from `top`, tabbing row by row, then the year box.
    void describe(QWidget *frame, int top, const DescriptionBox (&boxes)[8], const char *yearName,
                  std::int16_t WorkRecord::*year);
    // The year of the sound recording: given, and from 1870 to this year.
    void checkSoundYear();

    std::vector<CheckBox *> kinds_;
    CheckBox *sound_ = nullptr;
    TextBox *soundYear_ = nullptr;

private:
    std::int16_t WorkRecord::*year_ = nullptr;
};

} // namespace tavro
