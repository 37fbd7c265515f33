#pragma once

#include "rules/meta/IMetaEntity.h"

// The keys that each kind of meta object accepts. Some of them never have a value.
namespace queltorules_30_0 {

const MetaSchluesselMenge& datenartSchluessel();
const MetaSchluesselMenge& containerSchluessel();
const MetaSchluesselMenge& feldSchluessel();
const MetaSchluesselMenge& regelSchluessel();
const MetaSchluesselMenge& zuordnungSchluessel();

}  // namespace queltorules_30_0
