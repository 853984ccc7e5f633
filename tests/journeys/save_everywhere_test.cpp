// Every wizard page saves the work and a reopened file gives back every answer:
// nothing a page holds is lost between the page, the file and the next opening.

#include <QAbstractButton>
#include <cstring>
#include <map>

#include "core/work_file.h"
#include "pages/skeleton/wizard_page.h"
#include "support/journey.h"

namespace tavro {
namespace {

struct SaveEverywhere : test::Journey {
    // Only the wizard's pages save; the shell's windows (some of them modal) do not.
    bool isWizardPage(Page page)
    {
        Window *window = makeWindow(wizard, page);
        bool is = dynamic_cast<WizardPage *>(window) != nullptr;
        delete window;
        return is;
    }
};

// A record whose texts all differ, with line breaks and accents, and whose numbers
// and flags are set, for the form of `workType`. With `textLength`, every text is
// that long and ends with its field's name.
WorkRecord filledRecord(WorkType workType, std::size_t textLength = 0)
{
    WorkRecord work;
    work.clear();
    for (const FieldInfo &field : savedFields()) {
        std::string value;
        switch (field.kind) {
        case FieldKind::Bool: value = field.position % 2 ? "True" : "False"; break;
        case FieldKind::Int16:
        case FieldKind::Int32: value = std::to_string(field.position % 9 + 1); break;
        default:
            value = std::string(field.name) + " \u00e9t\u00e9";
            while (value.size() + std::strlen(field.name) < textLength)
                value += " \u00e9t\u00e9 " + std::string(field.name);
            if (textLength)
                value += field.name;
            break;
        }
        setFieldText(work, field, value);
    }
    work.work_type = workType;
    // The lists and page names keep their shape: lists empty, page names real.
    for (std::string *list : {&work.author_list, &work.photo_list, &work.mw_owner_list, &work.reclaimant_list,
                              &work.group_renewal_list, &work.gatt_author_list, &work.serial_list,
                              &work.contribution_list, &work.gatt_title_list})
        list->clear();
    for (const FieldInfo &field : savedFields())
        if (field.position >= 300 && field.position <= 327)
            setFieldText(work, field, "");
    work.author_list.clear();
    return work;
}

TEST_F(SaveEverywhere, EveryPageSavesWhatItShowsAndAReopenedFileGivesItBack)
{
    int pages = 0;
    for (WorkType workType : kForms) {
        for (int i = 0; i <= static_cast<int>(Page::frmWorkType); ++i) {
            Page page = static_cast<Page>(i);
            WorkRecord start = filledRecord(workType);
            work.takeSavedFields(start);
            work.clearListRecords();
            if (!isWizardPage(page))
                continue;
            wizard.open(page);
            settle();
            if (this->page() != page || !control<QAbstractButton>("cmdSave"))
                continue;
            ++pages;
            std::string file = folder / ("savedwork/" + std::string(pageName(page)) +
                                         std::to_string(workTypeNumber(workType)) + ".tvc");
            program.file.fileName.clear();
            desktop.files = {file};
            click("cmdSave");
            ASSERT_TRUE(std::filesystem::exists(file)) << pageName(page) << " in work type " << workType;
            const WorkRecord saved = work;

            // What the page stored went to the file, and comes back whole.
            ASSERT_TRUE(program.openWorkFile(file)) << pageName(page);
            for (const FieldInfo &field : savedFields())
                EXPECT_EQ(fieldText(work, field), fieldText(saved, field))
                    << pageName(page) << " in work type " << workType << ": " << field.name;
            for (Window *w : wizard.windows())
                w->leave();
            settle();
        }
    }
    EXPECT_GT(pages, 60);
}

// A text longer than any box takes (a box of Qt's own would hold 32,767 characters)
// is stored back whole by every page that shows it; a page may change or empty an
// answer, but never cut it short. Each page is tried in the first form it opens in.
TEST_F(SaveEverywhere, EveryPageStoresALoadedTextLongerThanItsBoxesWhole)
{
    std::map<WorkType, WorkRecord> starts;
    for (WorkType workType : kForms)
        starts[workType] = filledRecord(workType, 40000);
    int pages = 0;
    for (int i = 0; i <= static_cast<int>(Page::frmWorkType); ++i) {
        Page page = static_cast<Page>(i);
        if (!isWizardPage(page))
            continue;
        for (WorkType workType : kForms) {
            const WorkRecord &start = starts[workType];
            WorkRecord loaded = start;
            work.takeSavedFields(loaded);
            work.clearListRecords();
            wizard.open(page);
            settle();
            bool opened = this->page() == page && control<QAbstractButton>("cmdSave");
            if (opened) {
                ++pages;
                program.file.fileName.clear();
                desktop.files.clear(); // the save dialog is cancelled: the page stores, nothing is written
                click("cmdSave");
                for (const FieldInfo &field : savedFields()) {
                    if (field.kind != FieldKind::Text && field.kind != FieldKind::OptionalText)
                        continue;
                    std::string was = fieldText(start, field), now = fieldText(work, field);
                    EXPECT_FALSE(now != was && !now.empty() && was.starts_with(now))
                        << pageName(page) << " in work type " << workType << " cut " << field.name << " to "
                        << now.size() << " bytes";
                }
            }
            leaveAll();
            if (opened)
                break;
        }
    }
    EXPECT_GT(pages, 60);
}

} // namespace
} // namespace tavro
