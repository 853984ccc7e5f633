// The address boxes every page that asks for an address declares the same way.

#include "core/profile.h"
#include "wizard_page.h"

namespace tavro {

// Declares the boxes through one local function and returns them by part. Braced initialisers run
// from left to right, so the boxes are made in the order written, from street1 to country.
AddressBoxes WizardPage::addressBoxes(const AddressDesign &design)
{
    auto declare = [this, &design](const AddressPart &part, std::string Profile::*fromProfile) -> TextBox * {
        // A part without a name is left out of this page: its pointer is null and it gets no entry
        // in profileCopies.
        if (!part.name)
            return nullptr;
        auto box = textBox(part.name, work.*part.field, part.limit);
        if (design.listText)
            box.listText();
        // Works on a copy, so the shared instruction fills a gap without changing the design. A
        // part's own instruction takes precedence.
        Help help = part.help;
        if (help.instruction.isEmpty())
            help.instruction = design.instruction;
        if (!help.heading.isEmpty() || !help.instruction.isEmpty())
            box.help(help);
        // Ties the box, by name, to the Profile member that matches it.
        options_.profileCopies.push_back({part.name, fromProfile});
        return box;
    };
    return {declare(design.street1, &Profile::prof_street1), declare(design.street2, &Profile::prof_street2),
            declare(design.apt, &Profile::prof_apt),         declare(design.city, &Profile::prof_city),
            declare(design.state, &Profile::prof_state),     declare(design.zip, &Profile::prof_zip),
            declare(design.country, &Profile::prof_country)};
}

std::vector<WizardPage::Line> WizardPage::addressLines(const AddressBoxes &a, AddressLayout layout)
{
    std::vector<Line> made{{"Street Address", {a.street1}}, {"Address Line 2", {a.street2}}};
    // Paired puts city beside apartment and postal code beside state, giving four rows before the
    // country; the other layout gives six.
    if (layout == AddressLayout::Paired) {
        made.push_back({"Apt/Suite", {a.apt, label("lblCity", "City", a.city).bold(), a.city}});
        made.push_back({"State/Province", {a.state, label("lblZip", "Postal Code", a.zip).bold(), a.zip}});
    } else {
        made.insert(made.end(), {{"Apt/Suite", {a.apt}},
                                 {"City", {a.city}},
                                 {"State/Province", {a.state}},
                                 {"Postal Code", {a.zip}}});
    }
    if (a.country)
        made.push_back({"Country", {a.country}});
    return made;
}

} // namespace tavro
