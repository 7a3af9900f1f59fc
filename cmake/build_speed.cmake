# SPDX-License-Identifier: GPL-3.0-or-later
# What makes a build from nothing take a minute instead of many: a faster linker where the
# machine has one, and the Qt and standard headers every file of the screens and their tests
# starts with, parsed once per kind of target instead of once per file.

# mold (or else LLVM's lld) links the program and the tests several times faster than the
# GNU linker, with the same result; without either the compiler's default is used.
option(KALOZON_FAST_LINKER "Link with mold or lld when the machine has one" ON)
if(KALOZON_FAST_LINKER AND NOT CMAKE_CXX_COMPILER_LINKER_ID)
    find_program(KALOZON_MOLD mold)
    find_program(KALOZON_LLD ld.lld)
    if(KALOZON_MOLD AND (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR
                         (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND
                          CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)))
        add_link_options(-fuse-ld=mold)
    elseif(KALOZON_LLD AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# Precompiled headers: one set for the screens (and the program, the tools, the benchmarks),
# one that adds Qt's test library for the screen tests. Each is made once, by a target of its
# own, and reused by every target of its kind, which all share their compiler options.
option(KALOZON_PRECOMPILED_HEADERS "Precompile the Qt and standard headers" ON)
set(kalozon_screens_headers
    <algorithm> <array> <cmath> <functional> <memory> <optional> <span> <string>
    <string_view> <utility> <vector>
    <QApplication> <QColor> <QEvent> <QFont> <QHash> <QKeyEvent> <QLabel> <QLineEdit>
    <QList> <QMouseEvent> <QObject> <QPainter> <QPalette> <QPushButton> <QString>
    <QWidget>)
set(kalozon_test_headers ${kalozon_screens_headers}
    <QAbstractButton> <QComboBox> <QMessageBox> <QProcess> <QRadioButton>
    <QRegularExpression> <QTest> <QTimer>)

# kalozon_precompiled(TARGET KIND): TARGET (screens or test) uses KIND's precompiled headers,
# made by the first target of that kind.
function(kalozon_precompiled target kind)
    if(NOT KALOZON_PRECOMPILED_HEADERS)
        return()
    endif()
    get_property(maker GLOBAL PROPERTY kalozon_pch_${kind})
    if(maker)
        target_precompile_headers(${target} REUSE_FROM ${maker})
    else()
        target_precompile_headers(${target} PRIVATE ${kalozon_${kind}_headers})
        set_property(GLOBAL PROPERTY kalozon_pch_${kind} ${target})
    endif()
endfunction()

# Unity builds: the program's own libraries compile a few files at a time, each batch as one
# unit, so the Qt headers and the templates they share are read and instantiated once per
# batch instead of once per file. Names a file keeps to itself must then differ between the
# files of a library. The sanitizer build turns this off, so that every file is still compiled
# on its own there and a missing include cannot hide behind a neighbour's.
option(KALOZON_UNITY_BUILD "Compile the program's libraries a few files at a time" ON)

# kalozon_unity(TARGET...): the targets compile in batches when unity builds are on.
function(kalozon_unity)
    if(KALOZON_UNITY_BUILD)
        set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON)
    endif()
endfunction()

# kalozon_moc(TARGET HEADER...): moc runs on each header as a build step of its own, which
# waits for nothing but that header, instead of in CMake's automatic step for the target:
# with Ninja that step waits until every library the target links has been built, and the
# screens' rooms, each linking the one before, would then compile one after another. A class
# with Q_OBJECT added to such a target needs its header named in the call (else the link
# fails on the class's missing meta-object); with no header named, the target has no moc step.
function(kalozon_moc target)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    if(ARGN)
        qt_wrap_cpp(moc_sources ${ARGN} TARGET ${target})
        target_sources(${target} PRIVATE ${moc_sources})
    endif()
endfunction()
