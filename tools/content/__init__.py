"""Heartmend's content generators: pictures, sounds, particles and scene files under assets/."""
