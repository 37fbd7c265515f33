#pragma once

#include <string>
#include <vector>

#include "rules/meta/MetaLokalePflichtInfo.h"

// The four lists of local mandatory fields. Each exists once per process; the meta model takes copies.
namespace tamo_ustva_2017 {

using FeldIndexListe = std::vector<queltorules_30_0::FeldIndexAngabe>;
using Pflichtliste = std::vector<queltorules_30_0::MetaLokalePflichtInfo>;

/// Reads "A[1,1];B[1,1,1]"; empty parts are skipped.
FeldIndexListe parseFeldIndexListe(const std::string& text);

void fuegeVordruckPflichtfeldHinzu(const queltorules_30_0::IMetaDatenartVZApp* meta, const std::string& bereich,
                                   const std::string& containerName, const FeldIndexListe& liste);
void fuegeAdditivPflichtfeldHinzu(const queltorules_30_0::IMetaDatenartVZApp* meta, const std::string& bereich1,
                                  const std::string& bereich2, const FeldIndexListe& liste1,
                                  const FeldIndexListe& liste2);

/// Every call appends an entry for the fields that the field table marks as mandatory.
const Pflichtliste* getVordruckPflichtfelder(const queltorules_30_0::IMetaDatenartVZApp* meta);
const Pflichtliste* getVordruckPflichtmengen(const queltorules_30_0::IMetaDatenartVZApp* meta);
const Pflichtliste* getAdditivPflichtfelder(const queltorules_30_0::IMetaDatenartVZApp* meta);
const Pflichtliste* getAdditivPflichtmengen(const queltorules_30_0::IMetaDatenartVZApp* meta);

}  // namespace tamo_ustva_2017
