#pragma once

#include "platform/sqlite/Row.h"
#include "platform/sqlite/Sql.h"

#include <functional>
#include <span>

namespace zv::sqlite {

/// Ties a column to the field of a record that carries it.
template <class Record>
struct Column {
    /// `path` is a pointer to the field, or several that lead to a field of a field.
    template <class... Members>
    Column(const char* columnName, Members... path)
        : name(columnName), read([=](Record& record, const Row& row, int index) {
              auto& field = (record.*....*path);
              field = row.get<std::remove_reference_t<decltype(field)>>(index);
          }),
          value([=](const Record& record) { return Value((record.*....*path)); })
    {}

    const char* name;
    std::function<void(Record&, const Row&, int)> read;
    std::function<Value(const Record&)> value;
};

/// The statements that follow from a table's name and columns. The first column is the key.
class TableStatements {
public:
    TableStatements(const std::string& table, std::span<const std::string> columns, std::source_location origin);

    /// "SELECT <every column> FROM <table>", ready for a condition.
    [[nodiscard]] const std::string& select() const { return select_; }
    /// The columns, each under the table's name, for use in a join.
    [[nodiscard]] const std::string& columns() const { return qualifiedColumns_; }

    /// The key is left to the database.
    [[nodiscard]] Sql insert() const { return {insert_, origin_}; }
    [[nodiscard]] Sql replace() const { return {replace_, origin_}; }
    [[nodiscard]] Sql update() const { return {update_, origin_}; }

private:
    std::string qualifiedColumns_, select_, insert_, replace_, update_;
    std::source_location origin_;
};

/// The one mapping between a table's rows and a record. The first column is the key.
template <class Record>
class Table : public TableStatements {
public:
    Table(const std::string& name, std::vector<Column<Record>> columns,
          std::source_location origin = std::source_location::current())
        : TableStatements(name, namesOf(columns), origin), columns_(std::move(columns))
    {}

    [[nodiscard]] int columnCount() const { return static_cast<int>(columns_.size()); }

    /// The record in a row whose columns, from `first` on, are this table's.
    Record operator()(const Row& row, int first = 0) const
    {
        Record record;
        for (const auto& column : columns_)
            column.read(record, row, first++);
        return record;
    }

    void readKey(Record& record, const Row& row) const { columns_.front().read(record, row, 0); }

    [[nodiscard]] std::vector<Value> valuesOf(const Record& record) const
    {
        std::vector<Value> values;
        values.reserve(columns_.size());
        for (const auto& column : columns_)
            values.push_back(column.value(record));
        return values;
    }

private:
    static std::vector<std::string> namesOf(const std::vector<Column<Record>>& columns)
    {
        std::vector<std::string> names;
        names.reserve(columns.size());
        for (const auto& column : columns)
            names.emplace_back(column.name);
        return names;
    }

    std::vector<Column<Record>> columns_;
};

} // namespace zv::sqlite
