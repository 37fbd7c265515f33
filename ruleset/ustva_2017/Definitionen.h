#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/MetaTabellen.h"

// The data kind in the form that the runtime's meta model is built from. All of it lives until the library is unloaded.
namespace tamo_ustva_2017 {

inline constexpr queltorules_30_0::MetaDatenartDef datenartDefinition{
    .qrVersion = "30.1.0_r56275_20171106-1508",
    .dezimaltrenner = '.',
    .datenart = "UStVA",
    .langName = "UStVA",
    .vz = 2017,
    .vzFuerDatumsErgaenzung = 2017,
    .anwendung = "tamo",
    .version = "1.6.9.8.8",
    .vzBasiert = true,
    .qrServletname = "generator version 30.1.0",
    .qrHostname = "localhost",
};

const queltorules_30_0::MetaFeldDef* const* feldDefinitionen();
const queltorules_30_0::MetaContainerDef* containerDefinitionen();
/// Has no rows: the rules exist as functions only.
const queltorules_30_0::MetaRegelDef* const* regelDefinitionen();

/// One entry per byte value: line breaks and the printable characters, without the no-break space.
std::vector<bool> erlaubteZeichen();

/// A property of the data kind, answered without building the meta model; std::runtime_error for an unknown key.
boost::any getEigenschaft(const std::string& key);

}  // namespace tamo_ustva_2017
