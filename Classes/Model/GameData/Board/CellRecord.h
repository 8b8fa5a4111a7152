/// What every record of one cell knows: the column and row of the cell it describes.
#pragma once

#include <string>

#include "Model/GameData/Board/Cell.h"

class CellRecord {
public:
    int getPosX() const { return m_posX; }
    void setPosX(int column) { m_posX = column; }
    int getPosY() const { return m_posY; }
    void setPosY(int row) { m_posY = row; }
    /// "column_row", as the dots layer of a level file names its cells.
    std::string getKey() const { return std::to_string(m_posX) + "_" + std::to_string(m_posY); }
    int getIndex() const { return cellAt(m_posX, m_posY); }

    bool operator==(const CellRecord&) const = default;

protected:
    CellRecord() = default;
    CellRecord(int column, int row) : m_posX(column), m_posY(row) {}

private:
    int m_posX = 0;
    int m_posY = 0;
};

/// A cell record made from the type that its layer gives the cell.
template <class Record, class Type>
class TypedCellRecord : public CellRecord {
public:
    static Record create(Type type) {
        Record record;
        static_cast<TypedCellRecord&>(record).m_type = type;
        return record;
    }

    Type getType() const { return m_type; }

    bool operator==(const TypedCellRecord&) const = default;

private:
    Type m_type{};
};

/// The record that a layer holds for the cell, made from the cell's value.
template <class Record, class Value>
Record recordAt(int cell, Value value) {
    Record record = Record::create(value);
    record.setPosX(columnOf(cell));
    record.setPosY(rowOf(cell));
    return record;
}

/// A layer in which every cell holds the record of one value.
template <class Record, class Value>
PerCell<Record> layerOf(Value value) {
    PerCell<Record> layer;
    for (int cell = 0; cell < kCellCount; ++cell) layer[cell] = recordAt<Record>(cell, value);
    return layer;
}
