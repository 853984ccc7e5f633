/*
 * Shows the program's home window and sends each choice on to the wizard, the profile store or the
 * PDF resources. The menus and picture buttons call the same methods, so a command behaves alike
 * from either. Moves to the work type page or the circulars leave this window once the new one has
 * opened, while the profile page opens with this window still there. Actions that could lose
 * profile typing first ask the wizard and may be run again later through a callback.
 */
#include "opening_screen.h"

#include <QLabel>

#include "core/resources.h"
#include "pages/skeleton/wizard_page.h"
#include "toolkit/pictures.h"

namespace tavro {

OpeningScreen::OpeningScreen(Wizard &wizard) : Window(wizard, Page::frmTavroluneOpen)
{
    setWindowTitle("Tavrolune Copyright");
    setBodySize(kPageWidth, kPageHeight);

    addFileMenu(*this, {.fileNew = [this] { newRegistration(); },
                        .open = [this] { openRegistration(); },
                        .save = {},
                        .saveAs = {},
                        .exit = [this] { exit(); }});
    ProfilesMenu::Options profiles;
    profiles.editCaption = "&Edit...";
    profiles.closeAfterEdit = true;
    profiles_ = new ProfilesMenu(*this, wizard, profiles);
    addHelpMenu(*this, wizard, {.contentsName = "mnuContents", .circulars = {}});

    // Created before the buttons so that it lies beneath them; later siblings are stacked on top.
    auto *background = new QLabel(body());
    background->setObjectName("background");
    background->setPixmap(wizard.pictures.artwork("opening.gif"));
    background->setGeometry(0, 0, px(kPageWidth), px(kPageHeight));
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    struct Button {
        const char *name, *picture, *words;
        int top;
        void (OpeningScreen::*action)();
    };
    const Button buttons[] = {
        {"Command1", "newregbtn", "New Registration", 420, &OpeningScreen::newRegistration},
        {"Command2", "openregbtn", "Open Registration", 1380, &OpeningScreen::openRegistration},
        {"Command3", "newprofbtn", "New Profile", 2340, &OpeningScreen::newProfile},
        {"Command4", "openprofbtn", "Open Profile", 3300, &OpeningScreen::openProfile},
        {"Command5", "copybasicbtn", "Copyright Basics", 4260, &OpeningScreen::copyrightBasics},
        {"Command6", "cobtn", "Copyright Office Circulars", 5220, &OpeningScreen::circulars},
    };
    for (const Button &b : buttons) {
        std::string stem = b.picture;
        bool last = stem == "cobtn";
        // The last button's normal picture is named with "_up", while the others use the bare
        // stem: newregbtn.gif against cobtn_up.gif. The pressed picture follows one pattern for
        // all.
        auto *button = new ImageButton(body(), wizard.pictures, last ? "cobtn_up.gif" : stem + ".gif",
                                       stem + "_dwn.gif");
        name(button, b.name, b.words);
        button->setGeometry(twips(120, b.top, 2190, last ? 675 : 705));
        // The pointer is copied because the table is local to the constructor and is gone by the
        // time a click arrives.
        auto action = b.action;
        connect(button, &QAbstractButton::clicked, this, [this, action] { (this->*action)(); });
    }
}

void OpeningScreen::opened() { profiles_->doEditProfiles(); }

void OpeningScreen::newRegistration()
{
    // Cleared before the page opens, so that it starts from an empty record and not the previous
    // registration.
    program.clearWorkRecord();
    if (wizard.open(Page::frmWorkType, this))
        leave();
}

void OpeningScreen::openRegistration() { wizard.openRegistration(this); }

void OpeningScreen::newProfile()
{
    // A false answer stops here, and the callback can start the method again from the top.
    // QPointer turns null if this window has been destroyed by then, and the call is dropped.
    if (!wizard.mayRefill(Page::frmNewProfile, [self = QPointer(this)] {
            if (self)
                self->newProfile();
        }))
        return;
    // The profile is emptied and the calling window noted before the page opens, so both are in
    // place when it does.
    program.profile.clear();
    work.profile_caller_form = "frmTavroluneOpen";
    wizard.open(Page::frmNewProfile);
}

void OpeningScreen::openProfile()
{
    if (!wizard.mayRefill(Page::frmNewProfile, [self = QPointer(this)] {
            if (self)
                self->openProfile();
        }))
        return;
    // Asked only after the wizard agrees to a refill. A cancelled dialog gives no path, and then,
    // as when the profile can't be opened, the page isn't shown.
    auto path = program.desktop.chooseFileToOpen(kProfileFileFilter, program.folder.profiles() + "/");
    if (path && program.profiles.openProfile(*path))
        wizard.open(Page::frmNewProfile);
}

// File > Exit and the close button: no question about the work, which has none
// here, but one about a profile's unsaved typing.
void OpeningScreen::exit()
{
    // Quits at once if the wizard allows it; otherwise the callback may repeat the exit, provided
    // this window still exists.
    if (wizard.mayEnd([self = QPointer(this)] {
            if (self)
                self->exit();
        }))
        wizard.quit();
}

void OpeningScreen::copyrightBasics() { program.resources.showPdfResource(kCopyrightBasics); }

void OpeningScreen::circulars()
{
    if (wizard.open(Page::frmCirculars, this))
        leave();
}

} // namespace tavro
