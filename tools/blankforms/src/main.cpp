// blankforms DESCRIPTIONS OUTDIR: makes OUTDIR/NAME.pdf from every DESCRIPTIONS/NAME.fields.

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "blank_pdf.h"
#include "description.h"

// Goes on past a form that fails and prints the problems together at the end. Ends with 2 on a
// wrong argument count, 1 when a problem was recorded or no description was found, otherwise 0.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: blankforms DESCRIPTIONS OUTDIR\n";
        return 2;
    }
    namespace fs = std::filesystem;
    std::vector<fs::path> sources;
    for (const auto &entry : fs::directory_iterator(argv[1]))
        if (entry.path().extension() == ".fields")
            sources.push_back(entry.path());
    // A folder is listed in no fixed order; sorting keeps the problems in the same order from run
    // to run.
    std::sort(sources.begin(), sources.end());
    std::error_code error;
    fs::create_directories(argv[2], error);

    std::vector<std::string> problems;
    for (const fs::path &source : sources) {
        blankforms::Description form;
        if (!blankforms::readDescription(source.string(), form, problems))
            continue;
        fs::path target = fs::path(argv[2]) / source.stem();
        // Appends to the file name itself, where "/" would add a folder level.
        target += ".pdf";
        blankforms::writeBlankForm(form, target.string(), problems);
    }
    for (const std::string &problem : problems)
        std::cerr << problem << "\n";
    if (sources.empty())
        std::cerr << "no form descriptions in " << argv[1] << "\n";
    return problems.empty() && !sources.empty() ? 0 : 1;
}
