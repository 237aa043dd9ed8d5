#include "platform/compound_file.h"

#include "platform/little_endian.h"

namespace fichero {
namespace {

constexpr qsizetype sectorSize = 512;
constexpr qsizetype linkSize = 4;
constexpr qsizetype linksPerSector = sectorSize / linkSize;
constexpr qsizetype linksInHeader = 109;
// Anything shorter would have to go into a second, finer allocation table.
constexpr qsizetype shortestStream = 4096;

constexpr qsizetype none = -1;
constexpr qsizetype endOfChain = -2;
constexpr qsizetype tableSector = -3;
constexpr qsizetype indexSector = -4;

qsizetype sectorsFor(qsizetype count, qsizetype perSector) {
    return (count + perSector - 1) / perSector;
}

// The file's sectors in their order: the stream, one for the directory, the allocation table, and the index
// of those table sectors that the header has no room to list.
struct Sectors {
    explicit Sectors(qsizetype streamSize) : stream(sectorsFor(streamSize, sectorSize)) {
        // The table describes its own sectors too.
        while (table * linksPerSector < firstIndex() + index) {
            ++table;
            index = sectorsFor(std::max<qsizetype>(table - linksInHeader, 0), linksPerSector - 1);
        }
    }

    qsizetype directory() const { return stream; }
    qsizetype firstTable() const { return directory() + 1; }
    qsizetype firstIndex() const { return firstTable() + table; }

    qsizetype stream;
    qsizetype table = 0;
    qsizetype index = 0;
};

QByteArray tableSectorList(const Sectors& sectors, qsizetype from, qsizetype count) {
    QByteArray list;
    for (qsizetype i = from; i < from + count; ++i)
        list += u32(i < sectors.table ? sectors.firstTable() + i : none);
    return list;
}

QByteArray header(const Sectors& sectors) {
    return QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(16, 0) +
           u16(0x3E, 3, 0xFFFE, 9, 6) + // version, byte order, and sector sizes as powers of two
           QByteArray(10, 0) + u32(sectors.table, sectors.directory(), 0, shortestStream) +
           u32(endOfChain, 0) + // no table of short streams
           u32(sectors.index ? sectors.firstIndex() : endOfChain, sectors.index) +
           tableSectorList(sectors, 0, linksInHeader);
}

enum class EntryKind { Unused = 0, Stream = 2, Root = 5 };

QByteArray entry(EntryKind kind, const QString& name, qsizetype child, qsizetype start, qsizetype size) {
    QByteArray letters;
    for (const QChar letter : name)
        letters += u16(letter.unicode());
    const bool used = kind != EntryKind::Unused;
    return letters.leftJustified(64, 0) + u16(used ? letters.size() + 2 : 0) +
           u8(kind, used) + // the entries form a red-black tree, and 1 is black
           u32(none, none, child) + QByteArray(36, 0) + u32(start, size, 0);
}

QByteArray directory(const QString& streamName, qsizetype streamSize) {
    return entry(EntryKind::Root, "Root Entry", 1, endOfChain, 0) +
           entry(EntryKind::Stream, streamName, none, 0, streamSize) +
           entry(EntryKind::Unused, {}, none, 0, 0).repeated(2);
}

// For each sector, the one that follows it.
QByteArray allocationTable(const Sectors& sectors) {
    QByteArray links;
    for (qsizetype next = 1; next < sectors.stream; ++next)
        links += u32(next);
    links += u32(endOfChain, endOfChain); // of the stream and of the directory
    links += u32(tableSector).repeated(sectors.table) + u32(indexSector).repeated(sectors.index);
    return links.leftJustified(sectors.table * sectorSize, static_cast<char>(none));
}

QByteArray tableIndex(const Sectors& sectors) {
    constexpr qsizetype listed = linksPerSector - 1;
    QByteArray index;
    for (qsizetype i = 0; i < sectors.index; ++i)
        index += tableSectorList(sectors, linksInHeader + i * listed, listed) +
                 u32(i + 1 < sectors.index ? sectors.firstIndex() + i + 1 : endOfChain);
    return index;
}

} // namespace

QByteArray compoundFile(const QString& streamName, QByteArray stream) {
    stream = stream.leftJustified(shortestStream, 0);
    const Sectors sectors(stream.size());
    return header(sectors) + stream.leftJustified(sectors.stream * sectorSize, 0) +
           directory(streamName, stream.size()) + allocationTable(sectors) + tableIndex(sectors);
}

} // namespace fichero
