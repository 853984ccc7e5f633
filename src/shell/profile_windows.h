#pragma once

#include "pages/skeleton/wizard.h"
#include "toolkit/controls.h"

namespace tavro {

// The profile editor: the contact details of one profile.
class frmNewProfile : public Window {
    Q_OBJECT
public:
    explicit frmNewProfile(Wizard &wizard);
    void opened() override;
    bool mayBeRefilled() override;
    // True when the entries were written, or handed to the Save Profile dialog to
    // be named, and the editor has closed.
    bool save();

  protected:
    void changeEvent(QEvent *event) override;

  private:
    // Whether a box holds other than what the editor was opened with.
    bool typed() const;
    void bringWaitingDialogForward();

    std::vector<TextBox *> boxes_;
    std::vector<std::string> openedWith_;
    // The name of the profile the editor was opened with, kept apart from the
    // shared profile record, which a page's Profiles > Load may read over meanwhile.
    std::string name_;
    // Set while a Save Profile dialog opened before this editor waits for its name.
    bool handToWaitingDialog_ = false;
};

// Save Profile: names a new profile, writes it and refreshes the lists of the
// window the profile was started from.
class frmSaveProfile : public Window {
    Q_OBJECT
public:
    explicit frmSaveProfile(Wizard &wizard);
    void opened() override;
    void finish();

private:
    TextBox *name_;
    // The profile the editor handed over and the window it was started from, kept
    // apart from the shared record and the work record: the dialog is not modal, and a
    // page's Profiles > Load or New may change those while it waits for a name.
    Profile profile_;
    std::string caller_;
};

} // namespace tavro
