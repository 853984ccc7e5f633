// Every wizard page saves the work and a reopened file gives back every answer:
// nothing a page holds is lost between the page, the file and the next opening.

#include <QAbstractButton>

#include "core/work_file.h"
#include "pages/skeleton/wizard_page.h"
#include "support/journey.h"

namespace tavro {
namespace {

using SaveEverywhere = test::Journey;

// A record whose texts all differ, with line breaks and accents, and whose numbers
// and flags are set, for the form of `workType`.
WorkRecord filledRecord(WorkType workType)
{
    WorkRecord work;
    work.clear();
    for (const FieldInfo &field : savedFields()) {
        std::string value;
        switch (field.kind) {
        case FieldKind::Bool: value = field.position % 2 ? "True" : "False"; break;
        case FieldKind::Int16:
        case FieldKind::Int32: value = std::to_string(field.position % 9 + 1); break;
        default: value = std::string(field.name) + " \u00e9t\u00e9"; break;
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
            Window *window = makeWindow(wizard, page);
            auto *wizardPage = dynamic_cast<WizardPage *>(window);
            if (!wizardPage) {
                delete window;
                continue;
            }
            delete window;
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

} // namespace
} // namespace tavro
