"""Runs tools/check-layers on small trees of its own, and on the project's.

Usage: check_layers_test.py
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
CHECK = PROJECT / "tools" / "check-layers"

# Headers that every tree has, so that an include can name them.
HEADERS = ["Engine/Core/World.h", "OrvikUtils/Cache/Cache.h", "Orvik/Localization/Entry.h", "Scripts/Runs/Run.h",
           "Platform/Folders.h", "App/Game.h", "StartSceneManager.h"]


def check(tree):
    return subprocess.run([sys.executable, CHECK, tree], capture_output=True, text=True, check=False)


class CheckLayersTest(unittest.TestCase):
    def tree_with(self, path, text):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for header in HEADERS:
            (folder / "src" / header).parent.mkdir(parents=True, exist_ok=True)
            (folder / "src" / header).write_text("#pragma once\n")
        (folder / "tests").mkdir()
        (folder / "tests" / "Fixture.h").write_text("#pragma once\n")
        (folder / "src" / path).parent.mkdir(parents=True, exist_ok=True)
        (folder / "src" / path).write_text(text)
        return folder

    def test_includes_along_the_arrows_pass(self):
        for path, include in [
            ("Engine/Core/World.cpp", '"Engine/Core/World.h"'),
            ("OrvikUtils/Cache/Cache.cpp", "<Engine/Core/World.h>"),
            ("Scripts/Runs/Run.cpp", '"Engine/Core/World.h"'),
            ("Scripts/Runs/Run.cpp", '"StartSceneManager.h"'),
            ("App/Game.cpp", '"Platform/Folders.h"'),
            ("App/Types/Types.cpp", '"StartSceneManager.h"'),
            ("Platform/Folders.cpp", "<SDL.h>"),
            ("Platform/Modules/Http.cpp", "<curl/curl.h>"),
            ("Platform/Audio/Output.cpp", "<SDL_audio.h>"),
            ("Platform/Modules/Video.cpp", "<libavutil/frame.h>"),
            ("Engine/Text/Shaper.cpp", "<hb-ot.h>"),
            ("Engine/Core/World.cpp", "<glm/glm.hpp>"),
            ("Engine/Data/Yaml.cpp", "<yaml-cpp/parser.h>"),
            ("Engine/Core/World.cpp", "<vector>"),
            ("Scripts/Runs/Run.cpp", "<fmt/core.h>"),
        ]:
            with self.subTest(path=path, include=include):
                result = check(self.tree_with(path, f"#include {include}\n"))
                self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_include_against_the_arrows_is_named_with_its_file_and_line(self):
        for path, include, complaint in [
            ("Engine/Core/World.cpp", '"Scripts/Runs/Run.h"', "no arrow Engine -> Scripts"),
            ("Engine/Core/World.h", '"StartSceneManager.h"', "no arrow Engine -> Scripts"),
            ("OrvikUtils/Cache/Cache.cpp", '"Orvik/Localization/Entry.h"', "no arrow OrvikUtils -> Orvik"),
            ("Scripts/Runs/Run.cpp", '"Platform/Folders.h"', "no arrow Scripts -> Platform"),
            ("Platform/Folders.cpp", '"Scripts/Runs/Run.h"', "no arrow Platform -> Scripts"),
            ("Engine/Core/World.cpp", '"../../App/Game.h"', "no arrow Engine -> App"),
            ("Engine/Core/World.cpp", '"../../../tests/Fixture.h"', "outside src/"),
            ("Engine/Core/World.cpp", "<SDL2/SDL.h>", "only Platform may include"),
            ("Engine/Audio/Sound.cpp", "<SDL_mixer.h>", "only Platform may include"),
            # Headers of a library that the list does not spell out, known by their prefix.
            ("Engine/Audio/Sound.cpp", "<SDL_audio.h>", "only Platform may include"),
            ("Engine/Audio/Sound.cpp", "<SDL2/SDL_audio.h>", "only Platform may include"),
            ("Scripts/Runs/Run.cpp", "<GLES2/gl2ext.h>", "only Platform may include"),
            ("Engine/Video/Frame.cpp", "<libavutil/frame.h>", "only Platform may include"),
            ("OrvikUtils/Net/Web.cpp", "<curl/easy.h>", "only Platform may include"),
            ("Scripts/Text/Shape.cpp", "<hb-ot.h>", "only Engine may include"),
            ("Orvik/Localization/Entry.cpp", "<unicode/ucol.h>", "only Engine may include"),
            ("Scripts/Runs/Run.cpp", "<GLES3/gl3.h>", "only Platform may include"),
            ("OrvikUtils/Net/Web.cpp", "<curl/curl.h>", "only Platform may include"),
            ("App/Video.cpp", "<libavcodec/avcodec.h>", "only Platform may include"),
            ("Scripts/Board/Board.cpp", "<yaml-cpp/yaml.h>", "only Engine may include"),
            ("Engine/Core/World.cpp", "<CLI/App.hpp>", "only App may include"),
        ]:
            with self.subTest(path=path, include=include):
                # As the project formats it, between two includes that are allowed.
                text = f'#include "Engine/Core/World.h"\n\n#include {include}\n#include <vector>\n'
                result = check(self.tree_with(path, text))
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"src/{path}:3: ", result.stdout)
                self.assertIn(complaint, result.stdout)

    def test_a_folder_that_the_arrows_do_not_know_is_named(self):
        result = check(self.tree_with("Tools/Probe.cpp", "\n"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/Tools/Probe.cpp: Tools is not a folder the arrows know", result.stdout)

    def test_the_project_keeps_to_its_arrows(self):
        result = check(PROJECT)
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
