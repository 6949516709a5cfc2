// Reaches the private steps of the polyline booleans that tests check directly.
#pragma once

#include <quoin/boolean/CXYPlanePolyBooleanOpr.h>

struct CXYPlanePolyBooleanOprTestPeer {
  using PolyLineArc = CXYPlanePolyBooleanOpr::PolyLineArc;
  using MidBooleanData = CXYPlanePolyBooleanOpr::MidBooleanData;

  static void TransPolyline(const ZrDbPLine& pl, PolyLineArc& loop) {
    CXYPlanePolyBooleanOpr::TransPolyline(pl, loop);
  }

  static bool TransData(const BooleanDbPoly& poly, MidBooleanData& operand) {
    return CXYPlanePolyBooleanOpr::TransData(poly, operand);
  }

  /// Rebuilds the arcs of `result` against the one subject `source`, as a boolean does.
  static void Rebuild(const BooleanDbPoly& source, BooleanDbPoly& result) {
    CXYPlanePolyBooleanOpr::OperandList subjects;
    const CXYPlanePolyBooleanOpr::OperandList clips;
    CXYPlanePolyBooleanOpr::TransData({&source}, subjects);
    CXYPlanePolyBooleanOpr::ResultList results;
    results.append(&result);
    CXYPlanePolyBooleanOpr::AdjustToArc(subjects, clips, results, 0);
    subjects.DeleteAllItems();
  }
};
