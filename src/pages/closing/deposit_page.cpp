/*
 * Asks for the deposit account that pays the fee and leads Back to the page each form came from.
 * Both boxes write straight to the work record and share one long help text, put together from
 * paragraphs. No check is registered here, so the page itself lets both stay blank.
 */
#include "deposit_page.h"

#include "core/forms.h"

namespace tavro {

using enum WorkType;

namespace {

QString depositInstructions()
{
    // Neighbouring literals without a comma are joined into one paragraph; a comma starts the
    // next. Dropping one would silently run two paragraphs together.
    const char *parts[] = {
        "The Copyright Office maintains a system of Deposit Accounts for the convenience of those "
        "who "
        "frequently use its services. Deposit Account holders can charge copyright fees against "
        "the "
        "balance in their accounts instead of sending separate remittances with applications and "
        "other requests for services. Accounts cannot be overdrawn or used as a form of advance "
        "credit.",
        "MINIMUM REQUIREMENTS FOR DEPOSIT ACCOUNTS",
        "- An initial deposit of at least $250 when the account is opened",
        "- Subsequent deposits should also be $250 or more.",
        "- Subsequent deposits may be made by credit card via phone, fax or email.",
        "- There should be at least 12 transactions a year.",
        "- Fees to be charged against a Deposit Account, require the exact name & number of the "
        "account on all applications for registration or requests for services.",
        "- The Account holder must maintain a sufficient balance to cover all charges against the "
        "account.",
    };
    QStringList text;
    for (const char *part : parts)
        text << part;
    // The separator stands only between parts, so the eight paragraphs get seven blank lines and
    // none at the end.
    return text.join("\r\n\r\n");
}

} // namespace

frmTx11::frmTx11(Wizard &wizard) : ClosingPage(wizard, Page::frmTx11)
{
    const QString instructions = depositInstructions();
    auto name =
        textBox("deposit_name", work.deposit_name, 70)
            .help({"Name", instructions, "Harbourlight Press, LLC\r\n(Margaret Anne Whitfield)"});
    auto number = textBox("deposit_acct_number", work.deposit_acct_number, 26)
                      .help({"Number", instructions, "1000789"});
    auto intro =
        label("Label1",
              "If the registration fee is to be charged to a Deposit Account established in the "
              "Copyright Office, give name and number of Account below.  If not, do not fill out "
              "and continue by clicking Next.");
    intro.bold();
    // The arrow reaches the label widget itself, while the dot call above acts on the object that
    // label() returns.
    intro->setMinimumWidth(px(6900));
    // The empty caption gives the introduction a row of its own with no name beside it.
    lines({{"", {intro}}, {"Name", {name}}, {"Account Number", {number}}});
}

Page frmTx11::backTarget()
{
    // Forms not listed, TX, PA and VA among them, go back to frmTx10.
    switch (work.work_type) {
    case RE:
        if (work.group_renewal) {
            // Asking for the target changes the record here, so this method must run only when the
            // user really goes Back. The mark is set for a group renewal alone; any other RE work
            // goes to frmReGroupQ with the flag untouched.
            work.group_renewal_back = true;
            return Page::frmReGroupInfo;
        }
        return Page::frmReGroupQ;
    case GATT:
    case GATTGRP: return Page::frmGatt3;
    case MW: return Page::frmMwOwner2;
    case CA: return Page::frmCa4;
    case SEG: return Page::frmSeGroup1;
    case GDN: return Page::frmGdn2;
    default: return Page::frmTx10;
    }
}

} // namespace tavro
