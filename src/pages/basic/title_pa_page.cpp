/*
 * Lays out the first page of Form PA: a single-line title with its continuation button, then two
 * multi-line areas for other titles and the nature of the work. Each box is bound to a field of
 * work, and each label is tied to the box it names.
 */
#include "title_pa_page.h"

namespace tavro {

frmWorkPa::frmWorkPa(Wizard &wizard) : TitlePage(wizard, Page::frmWorkPa)
{
    auto title = textBox("title", work.title, 80).at(4560, 945, 4575, 285).help(titleHelp("Title", "Oliver"));
    label("lblTitle", "Title of Work", title).at(2760, 980, 1700, 255).bold();
    continueTitleButton(2760, 1230);

    auto previous = textArea("prev_title", work.prev_title, 176)
                        .at(4560, 2145, 4575, 570)
                        .help({"Previous/Alternative",
                               "Complete this space if there are any additional titles for the work "
                               "under which someone searching for the registration might be likely to "
                               "look or under which a document pertaining to the work might be recorded.",
                               "Oliver Twist"});
    label("Label1", "Previous or Alternative Titles", previous).at(2760, 2200, 1600, 420).bold();

    // Form VA's title page binds the same field with a limit of 96, so the limit belongs to the
    // form's page and not to the field.
    auto nature = textArea("work_nature", work.work_nature, 260)
                      .at(4560, 3465, 4575, 570)
                      .help({"Nature",
                             "Briefly describe the general nature or character of the work being registered",
                             "music, song lyrics, word & music, drama, musical play"});
    label("Label2", "Nature of this Work", nature).at(2760, 3660, 1700, 255).bold();
}

} // namespace tavro
