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
    bool mayBeRefilled(const std::function<void()> &goOn) override;
    bool mayEnd(const std::function<void()> &goOn) override;
    bool opensBeside() const override { return true; }
    // True when the entries were written, or handed to the Save Profile dialog to
    // be named, and the editor has closed.
    bool save();

private:
    // Whether a box holds other than what the editor was opened with.
    bool typed() const;
    std::vector<std::string> entries() const;
    // Asks whether to save what is typed before it goes. True when it may go now; false
    // when it stays, or waits in the Save Profile dialog, which runs `goOn` once it
    // has written the profile.
    bool mayLetGo(const std::function<void()> &goOn);
    // Whether the entries may be handed to the Save Profile dialog (something is typed,
    // no other new profile waits there); says why not.
    bool mayHandOver();
    void copyIntoProfile();

    std::vector<TextBox *> boxes_;
    std::vector<std::string> openedWith_;
    // The name of the profile the editor was opened with, kept apart from the
    // shared profile record, which a page's Profiles > Load may read over meanwhile.
    std::string name_;
};

// Save Profile: names a new profile, writes it and refreshes the lists of the
// window the profile was started from.
class frmSaveProfile : public Window {
    Q_OBJECT
public:
    explicit frmSaveProfile(Wizard &wizard);
    void opened() override;
    bool mayEnd(const std::function<void()> &goOn) override;
    bool opensBeside() const override { return true; }
    void finish();
    // What to do once the profile is written (what the user asked for when answering
    // Yes to saving first); Cancel drops it.
    void thenRun(std::function<void()> afterSaved) { afterSaved_ = std::move(afterSaved); }

private:
    TextBox *name_;
    // The profile the editor handed over and the window it was started from, kept
    // apart from the shared record and the work record: the dialog is not modal, and a
    // page's Profiles > Load or New may change those while it waits for a name.
    Profile profile_;
    std::string caller_;
    std::function<void()> afterSaved_;
};

} // namespace tavro
