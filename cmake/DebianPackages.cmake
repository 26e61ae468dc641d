# Debian packages of a Linux build (CPack, DEB), one per install component:
#   scripts/make-packages.sh
# runs cpack --config build/release/CPackConfig.cmake and leaves
#   libtervol2      the shared library (component `library`)
#   libtervol-dev   tervol.h, tervol::core with its headers, the CMake package
#   mncalc          the command-line tool and its manual page
#   tervol-frontend the dialog, its guide, manual page and menu entry
# in build/release/packages. Each gets a copyright file in Debian's
# machine-readable format, the Debian changelog and its lintian overrides;
# those are installed only into the packages (EXCLUDE_FROM_ALL), not by a
# plain `cmake --install`.

set(tervol_deb_dir ${PROJECT_SOURCE_DIR}/packaging/debian)
set(tervol_deb_build_dir ${PROJECT_BINARY_DIR}/debian)
set(tervol_deb_library_package libtervol${PROJECT_VERSION_MAJOR})
set(tervol_deb_components library development)
set(tervol_deb_packages ${tervol_deb_library_package} libtervol-dev)
if(TARGET mncalc)
  list(APPEND tervol_deb_components mncalc)
  list(APPEND tervol_deb_packages mncalc)
endif()
if(TARGET frontend)
  list(APPEND tervol_deb_components frontend)
  list(APPEND tervol_deb_packages tervol-frontend)
endif()

# The MIT licence of LICENSE as a DEP-5 licence paragraph (Expat), its
# copyright line as the Copyright field.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE tervol_licence_lines)
set(tervol_expat_paragraph "License: Expat\n")
set(tervol_copyright_holder "")
set(tervol_licence_started FALSE)
foreach(line IN LISTS tervol_licence_lines)
  if(line MATCHES "^Copyright \\(c\\) (.*)$")
    set(tervol_copyright_holder "${CMAKE_MATCH_1}")
    set(tervol_licence_started TRUE)
  elseif(tervol_licence_started)
    if(line STREQUAL "")
      string(APPEND tervol_expat_paragraph " .\n")
    else()
      string(APPEND tervol_expat_paragraph " ${line}\n")
    endif()
  endif()
endforeach()
string(REGEX REPLACE "^License: Expat\n \\.\n" "License: Expat\n" tervol_expat_paragraph
  "${tervol_expat_paragraph}")
file(READ ${tervol_deb_dir}/copyright-bsd-3-clause tervol_bsd_paragraph)

# debian/PACKAGE/copyright. EXTRA_COPYRIGHT: further holders (one per
# line), LICENSE: the Files paragraph's licence, COMMENT: what the binaries
# contain or load of others' software.
function(tervol_deb_copyright package)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LICENSE;COMMENT" "EXTRA_COPYRIGHT")
  set(text "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
           "Upstream-Name: tervol\n\n"
           "Files: *\n"
           "Copyright: ${tervol_copyright_holder}\n")
  foreach(holder IN LISTS arg_EXTRA_COPYRIGHT)
    list(APPEND text " ${holder}\n")
  endforeach()
  if(NOT arg_LICENSE)
    set(arg_LICENSE Expat)
  endif()
  list(APPEND text "License: ${arg_LICENSE}\n")
  if(arg_COMMENT)
    list(APPEND text "Comment: ${arg_COMMENT}\n")
  endif()
  list(APPEND text "\n${tervol_expat_paragraph}")
  if(arg_LICENSE MATCHES "BSD-3-clause")
    list(APPEND text "\n${tervol_bsd_paragraph}")
  endif()
  string(JOIN "" text ${text})
  file(WRITE ${tervol_deb_build_dir}/${package}/copyright "${text}")
endfunction()

tervol_deb_copyright(${tervol_deb_library_package})
tervol_deb_copyright(libtervol-dev)
tervol_deb_copyright(mncalc
  EXTRA_COPYRIGHT
    "2017-2020 University of Cincinnati, developed by Henry Schreiner under NSF award 1414736"
    "2013-2022 Niels Lohmann"
  LICENSE "Expat and BSD-3-clause"
  COMMENT "mncalc contains two header-only libraries: CLI11 (BSD-3-clause,\n University of Cincinnati) and JSON for Modern C++ (Expat, Niels Lohmann).")
tervol_deb_copyright(tervol-frontend
  COMMENT "The program loads Qt 6 (LGPL-3) from Debian's Qt packages, whose\n copyright files hold its licence.")

# changelog.Debian.gz (gzip -9n: no name or time stamp, the same bytes on
# every build) and the lintian overrides, per package.
find_program(TERVOL_GZIP gzip REQUIRED)
set(tervol_deb_changelog ${tervol_deb_build_dir}/changelog.Debian.gz)
add_custom_command(OUTPUT ${tervol_deb_changelog}
  COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${TERVOL_GZIP} ${tervol_deb_dir}/changelog
          ${tervol_deb_changelog}
  DEPENDS ${tervol_deb_dir}/changelog
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(tervol_deb_changelog ALL DEPENDS ${tervol_deb_changelog})
foreach(component package IN ZIP_LISTS tervol_deb_components tervol_deb_packages)
  install(FILES ${tervol_deb_build_dir}/${package}/copyright ${tervol_deb_changelog}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}
    COMPONENT ${component} EXCLUDE_FROM_ALL)
  set(overrides ${tervol_deb_dir}/${package}.lintian-overrides)
  if(EXISTS ${overrides})
    install(FILES ${overrides} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
      RENAME ${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
  endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tervol)
set(CPACK_PACKAGE_VENDOR "tervol")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL ${tervol_deb_components})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SOURCE tervol)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "tervol developers <tervol@users.noreply.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Dependencies on Debian's packages by dpkg-shlibdeps; the library is found
# in the library package's staging folder beside the one being packaged.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ../library/usr/${CMAKE_INSTALL_LIBDIR})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# Dependencies between the packages: on the library of exactly this version.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME ${tervol_deb_library_package})
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION
  "methane number of fuel gases - shared library
The methane number rates a fuel gas's knock resistance in a gas engine, 100
being pure methane. This library computes it from the gas's composition in
volume percent, together with the lower heating value, minimum air
requirement, density, real-gas factor, gas constant and isentropic exponent,
and writes a readable report of each calculation.
.
This package holds the shared library with its three C entries METHAN,
MZVEKS and DLLVER.")
# ldconfig runs through dpkg's trigger, not through maintainer scripts:
# CPack writes no postinst and postrm that call it where the list names
# files of these names, and there are none.
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA
  ${tervol_deb_dir}/triggers ${tervol_deb_dir}/no-maintainer-script/postinst
  ${tervol_deb_dir}/no-maintainer-script/postrm)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libtervol-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
  "methane number of fuel gases - development files
The methane number rates a fuel gas's knock resistance in a gas engine, 100
being pure methane. The tervol library computes it from the gas's
composition.
.
This package holds the C header tervol.h, the C++ core library tervol::core
with its headers and the CSV rules tervol::csv (static libraries), and the
CMake package for find_package(tervol).")

set(CPACK_DEBIAN_MNCALC_PACKAGE_NAME mncalc)
set(CPACK_DEBIAN_MNCALC_DESCRIPTION
  "methane number of fuel gases - command-line and batch tool
mncalc computes the methane number and the gas properties of one fuel gas
given on the command line, or of many gases read from a CSV file, written as
text, CSV, JSON or JSON Lines. Its commands find the admixture limit of a
blend for a target methane number, the sensitivity of the methane number to
each component and its uncertainty by Monte Carlo.")

set(CPACK_DEBIAN_FRONTEND_PACKAGE_NAME tervol-frontend)
set(CPACK_DEBIAN_FRONTEND_DESCRIPTION
  "methane number of fuel gases - interactive dialog
The program frontend, Methane Number Calculation in the desktop menu, is
one Qt dialog: type a fuel gas's composition in volume, mole or mass percent
and press Calculate for its methane number. Each calculation leaves the
reports mn.lst and tervol.lst in the directory named by TEMP. The package
holds its user guide and a desktop menu entry.")

include(CPack)
# The library package stands alone; the others need exactly this version of
# it (mncalc carries the core compiled in and needs no shared library).
cpack_add_component(library)
cpack_add_component(development DEPENDS library)
if(TARGET mncalc)
  cpack_add_component(mncalc)
endif()
if(TARGET frontend)
  cpack_add_component(frontend DEPENDS library)
endif()
