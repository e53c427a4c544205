"""Builds a small project through tools/warnings, as both presets do, and reads its report.

Usage: warnings_test.py
"""

import subprocess
import tempfile
import unittest
from pathlib import Path

LAUNCHER = Path(__file__).resolve().parents[2] / "tools" / "warnings"
PROJECT = """cmake_minimum_required(VERSION 3.25)
project(Probe LANGUAGES CXX)
add_compile_options(-Wall)
add_executable(probe {sources})
"""
WARNED = "int main() {\n    int unused = 0;\n    return 0;\n}\n"
CLEAN = "int main() {\n    return 0;\n}\n"


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=False, timeout=120)


class WarningsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.build = self.folder / "build"

    def lay(self, main, sources="main.cpp"):
        (self.folder / "main.cpp").write_text(main)
        (self.folder / "CMakeLists.txt").write_text(PROJECT.format(sources=sources))

    def compile(self):
        if not (self.build / "build.ninja").exists():
            configured = run("cmake", "-S", self.folder, "-B", self.build, "-G", "Ninja",
                             f"-DCMAKE_CXX_COMPILER_LAUNCHER={LAUNCHER}")
            self.assertEqual(configured.returncode, 0, configured.stderr)
        built = run("cmake", "--build", self.build)
        self.assertEqual(built.returncode, 0, built.stdout + built.stderr)
        return built.stdout + built.stderr

    def report(self):
        return run(LAUNCHER, "--report", self.build)

    def test_a_warning_stops_no_build_and_fails_the_report_until_the_file_is_compiled_without_it(self):
        self.lay(WARNED)
        self.assertIn("unused variable", self.compile())
        for _ in range(2):
            # Also once the build has nothing left to do, as for ./test after ./play.
            report = self.report()
            self.assertEqual(report.returncode, 1)
            self.assertIn("main.cpp:2:9: warning: unused variable", report.stderr)
            self.assertIn("warned about 1 of the files", report.stderr)
            self.assertIn("no work to do", self.compile())

        self.lay(CLEAN)
        self.assertNotIn("warning", self.compile())
        self.assertEqual(self.report().returncode, 0)

    def test_the_warnings_of_a_file_that_the_build_no_longer_has_are_forgotten(self):
        self.lay(WARNED)
        self.compile()
        (self.folder / "other.cpp").write_text(CLEAN)
        self.lay(WARNED.replace("main", "unused_main"), sources="other.cpp")
        self.compile()
        report = self.report()
        self.assertEqual(report.returncode, 0, report.stderr)

    def test_a_failed_compile_keeps_no_warnings(self):
        self.lay(WARNED + "syntax error\n")
        configured = run("cmake", "-S", self.folder, "-B", self.build, "-G", "Ninja",
                         f"-DCMAKE_CXX_COMPILER_LAUNCHER={LAUNCHER}")
        self.assertEqual(configured.returncode, 0, configured.stderr)
        self.assertNotEqual(run("cmake", "--build", self.build).returncode, 0)
        self.assertEqual(self.report().returncode, 0)
        self.assertEqual(list(self.build.rglob("*.said")), [])


if __name__ == "__main__":
    unittest.main()
