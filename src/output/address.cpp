#include "address.h"

#include <map>
#include <optional>
#include <vector>

#include "core/claimants.h"
#include "fdf.h"

namespace tavro::output {

namespace {

// What a style prints: a part of the address, a line break, or a whole line in
// another style.
enum class Part { Org, Name, Street1, Street2, Apt, City, State, Zip, Country, Break, Line };

// When a piece is printed, with its texts before and after.
enum class When {
    Always,       // even empty
    Typed,        // when it holds anything, blanks included
    Given,        // when it holds more than blanks
    AfterPrinted, // when typed, and always right after the piece before it was printed
};

// One piece of a style. `first` and `firstAfter`, when given, stand in for
// `before` and `after` while nothing is printed yet. `apart` goes before the
// piece only where the text printed so far would run into it: where that text
// ends in anything but a blank.
struct Piece {
    Part part;
    When when = When::Typed;
    std::string_view before = "", after = "";
    std::optional<std::string_view> first = {}, firstAfter = {};
    AddressStyle line = {}; // the style of a Part::Line
    std::string_view apart = "";
};

// A whole line in another style, printed as one piece.
Piece line(AddressStyle style, When when = When::Always, std::string_view before = "",
           std::optional<std::string_view> first = {})
{
    return {.part = Part::Line, .when = when, .before = before, .first = first, .line = style};
}

const std::map<AddressStyle, std::vector<Piece>> &styles()
{
    using enum AddressStyle;
    using enum Part;
    using enum When;
    // Each piece: the part, when it is printed, the texts before and after it, and
    // the texts in their place while nothing is printed yet.
    static const std::map<AddressStyle, std::vector<Piece>> table = {
        {StreetLine, {{Street1, Always}, {Street2, Typed, ", "}, {Apt, Typed, " # "}}},
        {CityLine, {{City, Always}, {State, Typed, ", ", " ", "", ""}, {Zip, Typed, " "}}},
        {Claimant,
         {line(StreetLine), {City, Given, ", ", ","}, {State, Given, " "}, {Zip, Given, " "},
          {Country, Given, " "}}},
        {SecondClaimant,
         {line(StreetLine), {City, Given, ", ", ","}, {State, Given, " ", " "},
          {Zip, Given, " "}, {Country, Given, " "}}},
        // A CON sheet's header: the city ends in ", ", the state and ZIP code in a
        // blank, and the country is set apart from a street line it follows at once.
        {ConClaimant,
         {line(StreetLine), {City, Given, ", ", ", "}, {State, Given, "", " "},
          {Zip, Given, "", " "}, {.part = Country, .when = Given, .apart = " "}}},
        {LaterConClaimant,
         {line(StreetLine), {City, Given, " / ", ", "}, {State, Given, "", " "},
          {Zip, Given, "", " "}, {.part = Country, .when = Given, .apart = " "}}},
        {Correspondence,
         {{Name, Always}, {Break, Always}, line(StreetLine), {Break, Always},
          {City, Typed, "", ", "}, {State, Typed}, {Zip, Typed, " "}}},
        {ContactStreet, {{Street1, Always}, {Apt, Typed, " # "}}},
        {ContactSecondLine, {{Street2, Always}, line(CityLine, Typed, ", ", "")}},
        {SerialContact,
         {line(StreetLine), {City, Always, ", "}, {State, Always, ", "}, {Zip, Always, " "}}},
        {PublicationPlace, {{City, Always}, {State, Always, ", "}}},
        {MaskWorkOwner,
         {{Org, Always}, {Name, Typed, ", ", "", ""}, {Street1, Typed, ", ", "", ""},
          {Street2, Typed, ", ", "", ""}, {Apt, Typed, " Apt. ", "", "Apt. "},
          {City, Typed, ", ", "", ""}, {State, Typed, ", ", "", ""},
          {Zip, AfterPrinted, " ", "", ""}}},
        {RenewalClaimant,
         {{Street1, Always}, {Apt, Typed, " # "}, {Street2, Typed, ",  "},
          {City, Typed, "  ", ", "}, {State, Typed, "  "}, {Zip, Typed, "  "},
          {Country, Typed, "  "}}},
        {RenewalHeader, {{Name, Always}, line(RenewalClaimant, Always, "  ")}},
    };
    return table;
}

// A country is read through its placeholder, so that "Country" prints nothing.
std::string partOf(const Address &a, const Piece &piece)
{
    switch (piece.part) {
    case Part::Org: return std::string(a.org);
    case Part::Name: return std::string(a.name);
    case Part::Street1: return std::string(a.street1);
    case Part::Street2: return std::string(a.street2);
    case Part::Apt: return std::string(a.apt);
    case Part::City: return std::string(a.city);
    case Part::State: return std::string(a.state);
    case Part::Zip: return std::string(a.zip);
    case Part::Country: return blankCountryPlaceholder(std::string(a.country));
    case Part::Break: return kCrLf;
    case Part::Line: return formatAddress(a, piece.line);
    }
    return {};
}

} // namespace

std::string formatAddress(const Address &address, AddressStyle style)
{
    std::string s;
    bool previousPrinted = false;
    for (const Piece &piece : styles().at(style)) {
        const std::string value = partOf(address, piece);
        bool printed = false;
        switch (piece.when) {
        case When::Always: printed = true; break;
        case When::Typed: printed = !value.empty(); break;
        case When::Given: printed = !trimmed(value).empty(); break;
        case When::AfterPrinted: printed = previousPrinted || !value.empty(); break;
        }
        previousPrinted = printed;
        if (!printed)
            continue;
        const bool alone = s.empty();
        if (!alone && s.back() != ' ')
            s += piece.apart;
        s += alone ? piece.first.value_or(piece.before) : piece.before;
        s += value;
        s += alone ? piece.firstAfter.value_or(piece.after) : piece.after;
    }
    return s;
}

Address claimantAddress(const WorkRecord &w, int number)
{
    const ClaimantFields &c = claimantFields(number);
    return {w.*c.org, w.*c.name, w.*c.street1, w.*c.street2, w.*c.apt,
            w.*c.city, w.*c.state, w.*c.zip, w.*c.country};
}

Address correspondentAddress(const WorkRecord &w)
{
    return {.name = w.corr_name, .street1 = w.corr_addr_street1, .street2 = w.corr_addr_street2,
            .apt = w.corr_apt, .city = w.corr_city, .state = w.corr_state, .zip = w.corr_zip,
            .country = w.corr_country};
}

Address mailingAddress(const WorkRecord &w)
{
    return {.name = w.cert_mail_name, .street1 = w.cert_addr_street1,
            .street2 = w.cert_addr_street2, .apt = w.cert_addr_apt, .city = w.cert_addr_city,
            .state = w.cert_addr_state, .zip = w.cert_addr_zip, .country = w.cert_addr_country};
}

Address mwOwnerAddress(const WorkRecord &w)
{
    return {.org = w.mw_ownerorg, .name = w.mw_owner_name, .street1 = w.mw_owner_addr_street1,
            .street2 = w.mw_owner_addr_street2, .apt = w.mw_owner_addr_apt,
            .city = w.mw_owner_addr_city, .state = w.mw_owner_addr_state,
            .zip = w.mw_owner_addr_zip};
}

Address renewalClaimantAddress(const WorkRecord &w)
{
    return {.name = w.reclaimant_name, .street1 = w.reclaimant_addr_street1,
            .street2 = w.reclaimant_addr_street2, .apt = w.reclaimant_addr_apt,
            .city = w.reclaimant_addr_city, .state = w.reclaimant_addr_state,
            .zip = w.reclaimant_addr_zip, .country = w.reclaimant_addr_country};
}

} // namespace tavro::output
