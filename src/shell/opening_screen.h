#pragma once

#include "pages/skeleton/menus.h"

namespace tavro {

// The program's home window: new and saved registrations, profiles, the
// copyright-basics document and the circulars.
class OpeningScreen : public Window {
    Q_OBJECT
public:
    explicit OpeningScreen(Wizard &wizard);
    void opened() override;
    void closeRequested() override { exit(); }
    void refreshProfileLists() override { profiles_->doEditProfiles(); }

    void newRegistration();
    void openRegistration();
    void newProfile();
    void openProfile();
    void copyrightBasics();
    void circulars();
    void exit();

private:
    ProfilesMenu *profiles_;
};

} // namespace tavro
