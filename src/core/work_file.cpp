#include "work_file.h"

#include "cp1252.h"

namespace tavro {

namespace {

bool storable(const std::string &text)
{
    if (text.find(kFieldMark) != std::string::npos)
        return false;
    bool lossless = true;
    cp1252::encode(text, &lossless);
    return lossless;
}

} // namespace

std::string makeBufferString(const WorkRecord &work, std::string *failedField)
{
    std::string text;
    for (const FieldInfo &field : savedFields()) {
        std::string piece = fieldText(work, field);
        if (!storable(piece)) {
            if (failedField)
                *failedField = field.name;
            return {};
        }
        text += piece;
        text += kFieldMark;
    }
    return text;
}

int readBufferString(WorkRecord &work, const std::string &whole)
{
    std::string text = whole;
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);

    int read = 0;
    std::size_t start = 0;
    for (const FieldInfo &field : savedFields()) {
        if (start > text.size())
            break;
        std::size_t mark = text.find(kFieldMark, start);
        std::size_t end = mark == std::string::npos ? text.size() : mark;
        if (!setFieldText(work, field, text.substr(start, end - start)))
            break;
        ++read;
        if (mark == std::string::npos)
            break;
        start = mark + kFieldMark.size();
    }
    return read;
}

} // namespace tavro
