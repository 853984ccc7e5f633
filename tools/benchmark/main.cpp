// benchmark [RUNS]: run by hand, never as a test. Prints, side by side in one run
// on one machine, the medians of RUNS runs (5 when not given) of:
// - page turns through the real wizard against a bare Qt window with the same
//   controls, and the first window after start and resident memory after many
//   turns against a bare Qt program (see windows.cpp);
// - on the blank form with the most fields, the time from an FDF file to the
//   filled PDF, with the program's own filling and with
//   `pdftk <blank> fill_form <fdf> output <pdf>`. The goal is at most half.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "description.h"
#include "windows.h"
#include "platform/form_filling.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::string escaped(const std::string &s)
{
    std::string out;
    for (char c : s) {
        if (c == '\\' || c == '(' || c == ')')
            out += '\\';
        out += c;
    }
    return out;
}

// An answer for every field, as long as a person would type: Windows-1252 text
// with accents, curly quotes and several lines in the multi-line boxes.
std::string makeFdf(const blankforms::Description &form, const std::string &target)
{
    std::string text = "%FDF-1.2\r\n1 0 obj<<\r\n/FDF << /Fields [\r\n";
    int n = 0;
    for (const auto &block : form.blocks)
        for (const auto &row : block.rows)
            for (const auto &field : row.fields) {
                std::string value;
                if (field.kind == blankforms::Kind::Check)
                    value = (++n % 2) ? "Yes" : "Off";
                else if (field.kind == blankforms::Kind::MultiLine)
                    value = "Ren\xE9" "e\x92s \x93" "Dawn\x94 (draft), 12 Harbour Lane\r\n"
                            "Apt 4 \\ Suite 9, Portland, OR  97201\r\nUnited States";
                else
                    value = "Ren\xE9" "e\x92s \x93" "Dawn\x94 (draft) " + std::to_string(++n);
                text += "<< /V (" + escaped(value) + ")/T (" + field.name + ")>>\r\n";
            }
    text += "\r\n ]/F (" + escaped(target) + ")>>\r\n>>\r\nendobj\r\ntrailer\r\n<</Root 1 0 R>>\r\n%%EOF";
    return text;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

size_t fieldCount(const blankforms::Description &form)
{
    size_t n = 0;
    for (const auto &block : form.blocks)
        for (const auto &row : block.rows)
            n += row.fields.size();
    return n;
}

} // namespace

static int fillBenchmark(int runs)
{

    // The largest form: the one with the most fields.
    std::string largest;
    blankforms::Description form;
    for (const auto &entry : fs::directory_iterator(TAVROLUNE_FORM_DESCRIPTIONS)) {
        if (entry.path().extension() != ".fields")
            continue;
        blankforms::Description d;
        std::vector<std::string> problems;
        if (blankforms::readDescription(entry.path().string(), d, problems) &&
            fieldCount(d) > fieldCount(form)) {
            form = d;
            largest = entry.path().stem().string();
        }
    }
    fs::path blank = fs::path(TAVROLUNE_RESOURCES) / "forms" / (largest + ".pdf");
    if (largest.empty() || !fs::exists(blank)) {
        std::cerr << "No blank form found; build the program first.\n";
        return 1;
    }

    fs::path work = fs::temp_directory_path() / ("fill-benchmark-" + std::to_string(::getpid()));
    fs::create_directories(work);
    fs::path copy = work / "~rs1.tmp";
    fs::copy_file(blank, copy, fs::copy_options::overwrite_existing);
    fs::path fdf = work / (largest + ".fdf");
    std::ofstream(fdf, std::ios::binary) << makeFdf(form, copy.string());

    std::vector<double> ours, theirs;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        auto filled = tavro::platform::fillForm(fdf.string());
        ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!filled) {
            std::cerr << "Filling failed: " << filled.error() << "\n";
            return 1;
        }
        fs::remove(filled.value().path);
    }
    fs::path pdftkOut = work / "pdftk.pdf";
    std::string command = "pdftk '" + copy.string() + "' fill_form '" + fdf.string() + "' output '" +
                          pdftkOut.string() + "' 2>/dev/null";
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        int status = std::system(command.c_str());
        theirs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (status != 0) {
            std::cerr << "pdftk failed (is pdftk-java installed?)\n";
            return 1;
        }
    }
    fs::remove_all(work);

    double a = median(ours), b = median(theirs);
    std::printf("\nFilled PDF of form %s, %zu fields, median of %d runs\n", largest.c_str(), fieldCount(form), runs);
    std::printf("  our filling:    %8.1f ms\n", a);
    std::printf("  pdftk fill_form: %8.1f ms\n", b);
    std::printf("  ratio:           %8.3f (goal: at most 0.5) %s\n", a / b, a / b <= 0.5 ? "met" : "NOT MET");
    return 0;
}

int main(int argc, char **argv)
{
    // The windows are measured without a screen, as the tests run them, also when a
    // measuring run is started by hand.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int status = bench::runChild(argc, argv);
    if (status >= 0)
        return status;
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (int failed = bench::runWindowBenchmark(argv[0], runs))
        return failed;
    return fillBenchmark(runs);
}
