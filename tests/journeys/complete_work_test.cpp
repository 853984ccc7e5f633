// A work with every answer given walks through its whole form on Next alone, to
// the print page: no page refuses a careful applicant's answers or leads nowhere.

#include "answers.h"
#include "core/forms.h"
#include "support/journey.h"

namespace tavro {
namespace {

using CompleteWork = test::Journey;

TEST_F(CompleteWork, EveryFormWalksToItsPrintPageOnNext)
{
    for (WorkType type : kForms) {
        SCOPED_TRACE(workTypeName(type));
        for (Window *w : wizard.windows())
            delete w;
        settle();
        program.clearWorkRecord();
        monkey::fillAnswers(work, type);
        desktop.messages.clear();
        desktop.answers.assign(100, Answer::Yes);
        open(*firstPage(type));
        std::string path = pageName(page());
        // A list page takes Next for each of its records; a refused Next says why.
        for (int turns = 0; turns < 80 && page() != Page::frmPrint; ++turns) {
            Page before = page();
            std::size_t said = desktop.messages.size();
            click("cmdNext");
            if (page() == before && desktop.messages.size() > said)
                break;
            if (page() != before)
                path += std::string(" > ") + pageName(page());
        }
        EXPECT_EQ(pageName(page()), std::string("frmPrint")) << path << "\n  stopped with: " << desktop.lastMessage();
    }
}

} // namespace
} // namespace tavro
