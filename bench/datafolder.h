#pragma once

#include <QByteArray>
#include <QString>

// A full data folder: 30 pages of 100 rows and both books of 100 rows, every field filled to
// its width. Every sort key runs in descending order, so each sort has the most to move.
namespace BenchData {

constexpr int Pages = 30;
constexpr int Rows = 100;

QByteArray pageFile(int page);
QByteArray passwordFile();
QByteArray addressFile();

// Writes every data file of the folder, replacing what is there.
void writeFolder(const QString &dir);
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace BenchData
