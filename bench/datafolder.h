// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// A full data folder: 30 pages of 100 rows and both books of 100 (or 10 000) rows, every field
// filled to its width. Every sort key runs in descending order, so each sort has the most to move.
namespace BenchData {

constexpr int Pages = 30;
constexpr int Rows = 100;

QByteArray pageFile(int page);
QByteArray passwordFile(int rows = Rows);
QByteArray addressFile(int rows = Rows);
// A browser's bookmark file of that many folders of that many links.
QByteArray bookmarkFile(int folders, int perFolder);

// Writes every data file of the folder, replacing what is there; the books hold bookRows.
void writeFolder(const QString &dir, int bookRows = Rows);
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace BenchData
