// SPDX-License-Identifier: MIT
#include "data/records.h"

#include "data/cp1252.h"

namespace {

// Converts the record structs to and from their bytes on disk. Each toBytes() of a text record
// appends its fields in file order through appendField(), and the matching fromBytes() finds them
// again through readField() at the sums of the preceding widths, so both must keep the same order
// and widths. Reading text fields reports no failure, since missing bytes become blanks.
// BrowserRecord stores a byte count instead and yields an empty path when that count does not fit.
void appendField(QByteArray &record, const QString &text, int width) {
    // Widths count bytes in the file, so the text is measured and cut after encoding.
    const QByteArray bytes = Cp1252::encode(text);
    const qsizetype kept = qMin<qsizetype>(bytes.size(), width);
    record.append(bytes.constData(), kept);
    // Exactly `width` bytes are added in total: for a width of 5, two bytes get three blanks, and
    // seven are cut to five with none added.
    record.append(width - kept, ' ');
}

// Reads a field; a record cut short by the end of its file reads as blanks from there on.
QString readField(QByteArrayView record, int offset, int width) {
    // Both clamps keep sliced() and first() within the view, which they require. With 130 bytes,
    // offset 120 and width 260, ten bytes remain; at offset 380 the slice is empty.
    const QByteArrayView bytes =
        record.sliced(qMin<qsizetype>(offset, record.size()))
            .first(qMin<qsizetype>(width, qMax<qsizetype>(0, record.size() - offset)));
    // The padding means that even a blank field comes back `width` characters long, so comparisons
    // have to trim it first.
    return Cp1252::decode(bytes).leftJustified(width, QLatin1Char(' '));
}

} // namespace

QByteArray UrlRecord::toBytes() const {
    QByteArray record;
    // The widths 120 + 260 + 400 + 50 + 60 must add up to Size, 890, or later records in the file
    // would shift.
    record.reserve(Size);
    appendField(record, Description, DescriptionWidth);
    appendField(record, Url, UrlWidth);
    appendField(record, Comment, CommentWidth);
    appendField(record, AssociatedPassword, AssociatedPasswordWidth);
    appendField(record, AssociatedEmail, AssociatedEmailWidth);
    return record;
}

UrlRecord UrlRecord::fromBytes(QByteArrayView bytes) {
    UrlRecord r;
    int offset = 0;
    r.Description = readField(bytes, offset, DescriptionWidth);
    // Each step adds the width of the field before it, giving offsets 120, 380, 780 and 830; the
    // last field ends at 890. Moving one of these lines would misplace the fields after it.
    r.Url = readField(bytes, offset += DescriptionWidth, UrlWidth);
    r.Comment = readField(bytes, offset += UrlWidth, CommentWidth);
    r.AssociatedPassword = readField(bytes, offset += CommentWidth, AssociatedPasswordWidth);
    r.AssociatedEmail = readField(bytes, offset += AssociatedPasswordWidth, AssociatedEmailWidth);
    return r;
}

QByteArray PageNameRecord::toBytes() const {
    QByteArray record;
    appendField(record, PageName, Size);
    return record;
}

PageNameRecord PageNameRecord::fromBytes(QByteArrayView bytes) {
    return {readField(bytes, 0, Size)};
}

QByteArray PasswordRecord::toBytes() const {
    QByteArray record;
    record.reserve(Size);
    appendField(record, LoginName, LoginNameWidth);
    appendField(record, Password, PasswordWidth);
    appendField(record, ExpiryDate, ExpiryDateWidth);
    return record;
}

PasswordRecord PasswordRecord::fromBytes(QByteArrayView bytes) {
    PasswordRecord r;
    r.LoginName = readField(bytes, 0, LoginNameWidth);
    r.Password = readField(bytes, LoginNameWidth, PasswordWidth);
    // The date starts at 50 + 50 = 100 and its 25 bytes end the record at 125.
    r.ExpiryDate = readField(bytes, LoginNameWidth + PasswordWidth, ExpiryDateWidth);
    return r;
}

QByteArray AddressRecord::toBytes() const {
    QByteArray record;
    record.reserve(Size);
    appendField(record, Name, NameWidth);
    appendField(record, EmailAddress, EmailAddressWidth);
    appendField(record, MailingDate, MailingDateWidth);
    return record;
}

AddressRecord AddressRecord::fromBytes(QByteArrayView bytes) {
    AddressRecord r;
    r.Name = readField(bytes, 0, NameWidth);
    r.EmailAddress = readField(bytes, NameWidth, EmailAddressWidth);
    // The date starts at 60 + 60 = 120 and ends at 145, the record's size.
    r.MailingDate = readField(bytes, NameWidth + EmailAddressWidth, MailingDateWidth);
    return r;
}

bool BrowserRecord::fits(const QString &path) {
    // The limit applies to encoded bytes: 126 is what the 128-byte record leaves after its two
    // count bytes.
    return Cp1252::canEncode(path) && Cp1252::encode(path).size() <= MaxPathBytes;
}

QByteArray BrowserRecord::toBytes() const {
    Q_ASSERT(fits(Path));
    // Without assertions an overlong path is cut here, which keeps the filler length below from
    // going negative and the record at its fixed size.
    const QByteArray path = Cp1252::encode(Path).left(MaxPathBytes);
    QByteArray record;
    record.reserve(Size);
    // Low byte first: a 20-byte path is stored as 20, 0, then the path, then 106 zero bytes.
    record.append(char(path.size() & 0xFF));
    record.append(char((path.size() >> 8) & 0xFF));
    record.append(path);
    record.append(QByteArray(Size - record.size(), '\0'));
    return record;
}

BrowserRecord BrowserRecord::fromBytes(QByteArrayView bytes) {
    if (bytes.size() < 2)
        return {};
    // char may be signed, so without the casts a byte from 0x80 up would turn negative and spoil
    // the sum.
    const int count = quint8(bytes[0]) | (quint8(bytes[1]) << 8);
    // Checked before slicing, which needs the whole range to exist. Bytes 0x14 0x01 give 276, over
    // the limit of 126, so the path is empty. The filler is not required.
    if (count == 0 || count > MaxPathBytes || bytes.size() < 2 + count)
        return {};
    return {Cp1252::decode(bytes.sliced(2, count))};
}

QStringList PasswordRecord::fields() const {
    return {LoginName, Password, ExpiryDate};
}

PasswordRecord PasswordRecord::fromFields(const QStringList &fields) {
    Q_ASSERT(fields.size() == 3);
    // The order must mirror fields(): all three members are strings, so a swap would compile
    // unnoticed.
    return {fields.at(0), fields.at(1), fields.at(2)};
}

QStringList AddressRecord::fields() const {
    return {Name, EmailAddress, MailingDate};
}

AddressRecord AddressRecord::fromFields(const QStringList &fields) {
    Q_ASSERT(fields.size() == 3);
    // Matched by position to the order in which fields() lists them.
    return {fields.at(0), fields.at(1), fields.at(2)};
}
