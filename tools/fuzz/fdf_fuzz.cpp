// Fuzzes the FDF reader of the form filling: the input is an FDF file in a folder
// where "forms/" holds the stand-in blanks, filled as a print button fills one. A
// file it cannot use gets a reason and leaves nothing behind; a filling it accepts
// leaves exactly one filled form.

#include <cstdint>
#include <filesystem>

#include "platform/form_filling.h"
#include "support/temp_folder.h"
#include "fuzz_support.h"

using namespace tavro;
namespace fs = std::filesystem;

namespace {

struct FillingFolder {
    test::TempFolder folder;
    FillingFolder()
    {
        // The blanks are named relative to the folder, as the seed files name them.
        fs::create_directory_symlink(TAVROLUNE_RESOURCES "/forms", folder / "forms");
    }
    std::vector<std::string> leftovers() const
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(folder.path())) {
            std::string name = entry.path().filename().string();
            if (name != "forms" && name != "sheet.fdf")
                names.push_back(name);
        }
        return names;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FillingFolder filling;
    std::string fdf = filling.folder / "sheet.fdf";
    test::writeBytes(fdf, std::string(reinterpret_cast<const char *>(data), size));
    auto form = fuzz::inFolder(filling.folder.path(), [&] { return platform::fillForm(fdf); });
    auto left = filling.leftovers();
    if (!form) {
        if (form.error().empty())
            fuzz::broken("a refused FDF file gets a reason");
        if (!left.empty())
            fuzz::broken("a refused FDF file leaves nothing behind", left.front());
        return 0;
    }
    const std::string &filled = form.value().path;
    if (left.size() != 1 || filling.folder / left.front() != filled)
        fuzz::broken("a filling leaves exactly the filled form", filled);
    fs::remove(filled);
    return 0;
}
