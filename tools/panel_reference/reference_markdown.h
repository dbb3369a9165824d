// reference_markdown.h: the panel catalogue as Markdown: a table of every template at a glance,
// then a section a template with its size, its descriptor and a table of its controls.
#pragma once

#include <string>
#include <vector>

#include "tools/panel_reference/panel_catalogue.h"

namespace panel_reference {

std::string WriteReference(const std::vector<CatalogueTemplate>& catalogue);

}  // namespace panel_reference
