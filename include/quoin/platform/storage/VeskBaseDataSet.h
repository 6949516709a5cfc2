// The named part of a data-set table.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/CString.h>

/// What every table has: its name. Tables are owned by one holder and are not copied.
class QUOIN_API VeskBaseDataSet {
 public:
  VeskBaseDataSet() = default;
  VeskBaseDataSet(const VeskBaseDataSet&) = delete;
  VeskBaseDataSet& operator=(const VeskBaseDataSet&) = delete;
  virtual ~VeskBaseDataSet() = default;

  CString GetTableName() const { return m_tableName; }
  void SetTableName(const CString& name) { m_tableName = name; }

 private:
  CString m_tableName;
};
