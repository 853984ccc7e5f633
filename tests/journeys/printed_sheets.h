#pragma once
// What the printed-form journeys share: the way in from the opening screen, the
// closing pages filled as a person fills them, and a print button's sheet filled
// and read back with pdftk and pdftotext.

#include <map>
#include <string>

#include "platform/form_filling.h"
#include "platform/pdf_readers.h"
#include "support/journey.h"

namespace tavro::test {

// A filled sheet as the readers see it: each field's value, and the page text.
struct PrintedSheet {
    std::string path;
    std::map<std::string, DumpedField> fields;
    std::string text;

    std::string operator[](const std::string &field) const
    {
        auto it = fields.find(field);
        return it == fields.end() ? std::string("<no field " + field + ">") : it->second.value;
    }
    bool shows(const std::string &s) const { return squeezed(text).find(squeezed(s)) != std::string::npos; }
    // The field that holds this value, or "" when none does.
    std::string fieldHolding(const std::string &value) const
    {
        for (const auto &[name, field] : fields)
            if (field.value == value)
                return name;
        return {};
    }
    // True when no field's value contains this text.
    bool nowhere(const std::string &s) const
    {
        for (const auto &[name, field] : fields)
            if (field.value.find(s) != std::string::npos)
                return false;
        return text.find(s) == std::string::npos;
    }
};

struct PrintedJourney : Journey {
    // Into a form's first page the way a person goes: the opening screen, the
    // form chooser, the form's option.
    void fromChooser(WorkType workType)
    {
        open(Page::frmTavroluneOpen).click("Command1").click("cmdFormType");
        ASSERT_EQ(page(), Page::frmChooseForm);
        click(QString("worktype(%1)").arg(workTypeNumber(workType) - 1)).click("cmdNext");
    }
    void set(const char *box, const QString &value)
    {
        if (auto *line = control<QLineEdit>(box))
            line->setText(value);
        else if (auto *area = control<QPlainTextEdit>(box))
            area->setPlainText(value);
        else
            ADD_FAILURE() << "no box " << box << " on " << pageName(page());
    }
    void next(Page expected)
    {
        click("cmdNext");
        ASSERT_EQ(page(), expected) << desktop.lastMessage();
    }
    // The deposit account and correspondence pages, then the page after them.
    void depositAndCorrespondence(Page after)
    {
        ASSERT_EQ(page(), Page::frmTx11);
        set("deposit_name", "Harbour Deposit");
        set("deposit_acct_number", "DA123456");
        next(Page::frmTx12);
        set("corr_name", "Ann Lee");
        set("corr_addr_street1", "400 Main Street");
        set("corr_addr_street2", "");
        set("corr_apt", "");
        set("corr_city", "Austin");
        set("corr_state", "TX");
        set("corr_zip", "78701");
        set("corr_email", "ann@example.com");
        next(after);
    }
    // The certificate's mailing address, then the page after it.
    void certificateAddress(Page after)
    {
        ASSERT_EQ(page(), Page::frmTx14);
        set("cert_mail_name", "Mail To Lee");
        set("cert_addr_street1", "9 Quay Road");
        set("cert_addr_street2", "");
        set("cert_addr_apt", "");
        set("cert_addr_city", "Portland");
        set("cert_addr_state", "ME");
        set("cert_addr_zip", "04101");
        next(after);
    }
    // Button n of the print page, its sheet filled and read back.
    PrintedSheet print(int button)
    {
        PrintedSheet sheet;
        const size_t before = desktop.filled.size();
        click(QString("Image%1").arg(2 * button));
        if (desktop.filled.size() != before + 1) {
            ADD_FAILURE() << "button " << button << " handed over no sheet: " << desktop.lastMessage();
            return sheet;
        }
        auto filled = platform::fillForm(desktop.filled.back());
        if (!filled) {
            ADD_FAILURE() << filled.error();
            return sheet;
        }
        sheet.path = filled.value().path;
        sheet.fields = pdftkFields(sheet.path);
        sheet.text = pdftotext(sheet.path);
        if (QByteArray dir = qgetenv("TAVROLUNE_SCREENSHOTS"); !dir.isEmpty())
            std::filesystem::copy_file(sheet.path,
                                       dir.toStdString() + "/printed-" + std::to_string(desktop.filled.size()) +
                                           "-" + std::filesystem::path(sheet.path).filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
        return sheet;
    }
    // The number of print buttons shown.
    int buttons() const
    {
        int n = 0;
        while (auto *w = control<QWidget>(QString("Image%1").arg(2 * (n + 1))))
            if (w->isVisible())
                ++n;
            else
                break;
        return n;
    }
};

} // namespace tavro::test
