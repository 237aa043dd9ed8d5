/*
 * Builds a minimal PDF piece by piece and writes sample files without replacing existing ones.
 */
#include "start/areas/sample_files.h"

#include "platform/files.h"
#include "platform/folder.h"

namespace fichero {

// By hand, because Qt draws text only with a display and set-up runs without one.
QByteArray samplePdf(const QString& line) {
    const QByteArray drawing = "BT /F1 18 Tf 72 720 Td (" + line.toLatin1() + ") Tj ET";
    const QByteArray fonts = "<< /Font << /F1 4 0 R >> >>";
    // An object's number is its place here plus one, and references such as 5 0 R rely on it: the
    // fifth is the stream that holds the text. Its length counts Latin-1 bytes, one for an
    // accented letter.
    const QByteArrayList objects{
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 5 0 R /Resources " + fonts + " >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Length " + QByteArray::number(drawing.size()) + " >>\nstream\n" + drawing + "\nendstream"};

    QByteArray pdf = "%PDF-1.4\n";
    QByteArray offsets = "xref\n0 6\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended. The first is 9, the length of the
        // header line. The format wants entries of exactly 20 bytes, hence the padding and the
        // space before the line end.
        offsets += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    return pdf + offsets + "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(pdf.size()) + "\n%%EOF\n";
}

void addSampleFile(const QString& folder, const QString& name, const QByteArray& content) {
    const ListedFolder listed(folder);
    if (!listed.holds(name)) writeFile(listed.path(name), content);
}

} // namespace fichero
