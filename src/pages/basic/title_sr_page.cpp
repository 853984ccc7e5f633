/*
 * Builds the first page of Form SR and decides where its Back leads. Three pieces depend on one
 * another: the option group for the kind of additional title, the Description box for its wording,
 * and a check that refuses a chosen kind without a description. The kind is a zero-based index in
 * the option group and a number from 1 to 3 in work, and the load and store steps convert between
 * the two.
 */
#include "title_sr_page.h"

namespace tavro {

namespace {

const QString mobyDick = "Title of Work:\r\nMoby Dick\r\n\r\nPrevious Title:\r\nThe Whale";

// What each kind of additional title says when it is chosen.
const Help kindHelp[3] = {
    {"Previous",
     "Complete with this space if there is a previous title for this work under which someone "
     "looking for the registration might be likely to look.",
     mobyDick},
    {"Alternative",
     "Complete with this space if there is an alternative or additional title under which this "
     "work is known under which someone might look for its registration.",
     "Title:\r\nStar Spangled Banner\r\n\r\nAdditional Title:\r\nU.S. National Anthem"},
    {"Contents",
     "You may also give the individual contents titles, if any, under which a document pertaining "
     "to this work might be recorded.",
     "'The Alphabet Song', '1-2-3 Sing-a-long Song' and 'See and Spell'"},
};

} // namespace

frmTitleSr::frmTitleSr(Wizard &wizard) : TitlePage(wizard, Page::frmTitleSr)
{
    auto title = textArea("title", work.title, 260)
                     .at(4560, 705, 4815, 570)
                     .help({"Title",
                            "Transcribe from the phonograph or any accompanying printed material the "
                            "title wording completely and exactly.  If more space is needed, press the "
                            "'Continue of Title Work' button.",
                            "I Will Always Love You"});
    label("lblTitle", "Title of Work", title).at(2760, 750, 1700, 255).bold();
    continueTitleButton(2760, 1320);

    label("Label3",
          "If there are any Previous, Alternative, or Contents titles for the work, please select one "
          "of the following and enter a description as it applies to the work")
        .at(2760, 1740, 6615, 480);
    kind_ = options("sr_title_choice", {"Previous Titles", "Alternative Titles", "Contents Titles"});
    // The options all carry this general text; the connection below shows the chosen kind's own
    // entry instead.
    const Help focusHelp{"Previous",
                         "If the work has additional titles under which someone searching for the "
                         "registration might look, or under which a document about the work might "
                         "be recorded, choose the kind of title here and then describe the titles "
                         "in the Description box.",
                         mobyDick};
    for (std::size_t i = 0; i < kind_->buttons().size(); ++i) {
        OptionButton *option = kind_->buttons()[i];
        // Rows are 360 twips apart, so the three options sit at 2280, 2640 and 3000.
        option->setGeometry(twips(3000, 2280 + 360 * static_cast<int>(i), 3000, 330));
        setHelp(option, focusHelp);
    }
    // The index picks the entry of kindHelp directly, so that array must keep the order and length
    // of the captions given to options().
    connect(kind_, &OptionGroup::chosen, this, [this](int index) {
        showHelp(kindHelp[index]);
    });

    auto description = textArea("prev_title", work.prev_title, 260)
                           .at(4560, 3480, 4815, 1140)
                           .help({"Previous, Alternative, or Contents Titles",
                                  "Complete this space if there are any additional titles for the work "
                                  "under which someone searching for the registration might be likely "
                                  "to look or under which a document pertaining to the work might be "
                                  "recorded.",
                                  mobyDick});
    label("Label2", "Description", description).at(2760, 3525, 1700, 255).bold();

    // The kind is stored only while one is chosen; it cannot be cleared again.
    onLoad([this] {
        // A stored 2 selects index 1, Alternative Titles. A number outside 1 to 3 selects nothing,
        // which keeps the index inside the group.
        if (work.sr_title_choice >= 1 && work.sr_title_choice <= 3)
            kind_->select(work.sr_title_choice - 1);
    });
    onStore([this] {
        // selected() is negative while nothing is chosen, and then the stored number is left as it
        // was.
        if (kind_->selected() >= 0)
            work.sr_title_choice = static_cast<std::int16_t>(kind_->selected() + 1);
    });
    // The check runs after the constructor has returned, so the lambda keeps the box's pointer by
    // value.
    TextArea *box = description;
    // Passes with no kind chosen, even if a description was typed. Once a kind is chosen, a
    // description of only spaces or line breaks counts as empty.
    check([this, box] { return kind_->selected() < 0 || !QString::fromStdString(box->value()).trimmed().isEmpty(); },
          box, "You must describe the Previous, Alternative, or Contents Titles.");
}

// The entry page is compared by name. An empty or unlisted name falls through to frmTavroluneOpen,
// so a new way into this page needs its own test here.
Page frmTitleSr::backTarget()
{
    if (work.sr_entry_page == "frmChooseForm")
        return Page::frmChooseForm;
    if (work.sr_entry_page == "frmWorkType")
        return Page::frmWorkType;
    if (work.sr_entry_page == "frmSrSummary")
        return Page::frmSrSummary;
    return Page::frmTavroluneOpen;
}

} // namespace tavro
